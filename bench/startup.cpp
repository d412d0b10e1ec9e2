// Start-up of the app against a bare Qt Quick window (minimal_window): each is spawned in turn,
// A B A B ..., offscreen, with its first-frame report (`--self-test`). Per run: the wall clock from
// the spawn to the report's line, read by this process, and the peak resident memory (VmHWM) the
// child read at that frame (or, for a child that does not print it, read here at its report). Prints the
// medians and the ratios app / window (goal: both <= 1.5).
//
//   startup [--runs N] [--app PATH] [--window PATH]
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double ms = 0;
    double kb = 0;
    bool ok = false;
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double peakResidentKb(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *status = std::fopen(path.c_str(), "r");
    if (!status)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atof(line + 6);
    }
    std::fclose(status);
    return kb;
}

// Spawns the command and reads its output up to the line that reports the first frame.
Run spawnToFirstFrame(const std::string &path, const std::vector<std::string> &args)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char *> argv{const_cast<char *>(path.c_str())};
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const double start = now();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
        close(out[0]);
        return run;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, size_t(n));
        const size_t at = text.find("first frame");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
            run.ms = now() - start;
            const size_t hwm = text.find("VmHWM ", at);
            // A child that does not report its peak: read it here, as it stands at the report.
            run.kb = hwm != std::string::npos ? std::atof(text.c_str() + hwm + 6) : peakResidentKb(pid);
            run.ok = run.kb > 0;
            break;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string besideSelf(const char *name)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return name;
    std::string dir(self, size_t(n));
    return dir.substr(0, dir.rfind('/') + 1) + name;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21;
    std::string app = ORLAVIA_APP_PATH;
    std::string window = besideSelf("minimal_window");
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--app")
            app = argv[i + 1];
        else if (flag == "--window")
            window = argv[i + 1];
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // One unmeasured run of each brings the libraries into the page cache.
    spawnToFirstFrame(app, {"--self-test"});
    spawnToFirstFrame(window, {});
    std::vector<double> appMs, appKb, windowMs, windowKb, msRatio, kbRatio;
    for (int i = 0; i < runs; ++i) {
        const Run a = spawnToFirstFrame(app, {"--self-test"});
        const Run b = spawnToFirstFrame(window, {});
        if (!a.ok || !b.ok) {
            std::fprintf(stderr, "run %d: no first-frame report (%s)\n", i, a.ok ? "window" : "app");
            return 1;
        }
        appMs.push_back(a.ms);
        appKb.push_back(a.kb);
        windowMs.push_back(b.ms);
        windowKb.push_back(b.kb);
        msRatio.push_back(a.ms / b.ms);
        kbRatio.push_back(a.kb / b.kb);
    }
    std::printf("%d runs each, in turn; medians\n", runs);
    std::printf("%-34s %10s %10s %8s\n", "", "app", "window", "ratio");
    std::printf("%-34s %10.1f %10.1f %8.2f\n", "spawn to first frame (ms)", median(appMs), median(windowMs),
                median(msRatio));
    std::printf("%-34s %10.1f %10.1f %8.2f\n", "peak resident at that frame (MiB)", median(appKb) / 1024,
                median(windowKb) / 1024, median(kbRatio));
    std::printf("%-34s %10.1f %10.1f\n", "fastest spawn to first frame (ms)",
                *std::min_element(appMs.begin(), appMs.end()),
                *std::min_element(windowMs.begin(), windowMs.end()));
    std::printf("goal: both ratios <= 1.50\n");
    return 0;
}
