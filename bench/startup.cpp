// Start-up of the app against a bare Qt Quick window (minimal_window): each is spawned in turn,
// A B A B ..., offscreen, with its first-frame report (`--self-test`). Per run: the wall clock from
// the spawn to the report's line, read by this process, and the peak resident memory (VmHWM) the
// child read at that frame (or, for a child that does not print it, read here at its report). The app
// runs with `--self-test=home` and reports three moments: its first frame, the language screen drawn
// with every picture, and the home screen after the language tap. Prints the medians and the ratios
// app / window's first frame, with RESULT lines for scripts/bench.sh.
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

// Spawns the command and reads its output up to the line of each moment in turn: for each, the
// time from the spawn to reading its line, and the peak memory reported on it.
std::vector<Run> spawnToMoments(const std::string &path, const std::vector<std::string> &args,
                                const std::vector<std::string> &moments)
{
    std::vector<Run> runs(moments.size());
    int out[2];
    if (pipe(out) != 0)
        return runs;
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
        return runs;
    }
    std::string text;
    char buffer[4096];
    size_t next = 0;
    size_t from = 0;
    while (next < moments.size()) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, size_t(n));
        while (next < moments.size()) {
            const size_t at = text.find(moments[next], from);
            const size_t eol = at == std::string::npos ? at : text.find('\n', at);
            if (eol == std::string::npos)
                break;
            Run &run = runs[next];
            run.ms = now() - start;
            const size_t hwm = text.find("VmHWM ", at);
            // A child that does not report its peak: read it here, as it stands at the report.
            run.kb = hwm != std::string::npos && hwm < eol ? std::atof(text.c_str() + hwm + 6)
                                                           : peakResidentKb(pid);
            run.ok = run.kb > 0;
            from = eol;
            ++next;
        }
    }
    close(out[0]);
    if (next < moments.size())
        std::fprintf(stderr, "%s: no \"%s\" report; it printed:\n%s\n", path.c_str(), moments[next].c_str(),
                     text.c_str());
    int status = 0;
    waitpid(pid, &status, 0);
    return runs;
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
    int runs = 11;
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

    const std::vector<std::string> moments{"first frame", "language screen drawn", "home screen drawn"};
    // One unmeasured run of each brings the libraries into the page cache.
    spawnToMoments(app, {"--self-test=home"}, moments);
    spawnToMoments(window, {}, {"first frame"});
    std::vector<double> appMs[3], appKb[3], msRatio[3], kbRatio[3], windowMs, windowKb;
    for (int i = 0; i < runs; ++i) {
        const std::vector<Run> a = spawnToMoments(app, {"--self-test=home"}, moments);
        const Run b = spawnToMoments(window, {}, {"first frame"}).front();
        if (!b.ok || !std::all_of(a.begin(), a.end(), [](const Run &r) { return r.ok; })) {
            std::fprintf(stderr, "run %d: a moment was not reported (%s)\n", i, b.ok ? "app" : "window");
            return 1;
        }
        windowMs.push_back(b.ms);
        windowKb.push_back(b.kb);
        for (size_t m = 0; m < moments.size(); ++m) {
            appMs[m].push_back(a[m].ms);
            appKb[m].push_back(a[m].kb);
            msRatio[m].push_back(a[m].ms / b.ms);
            kbRatio[m].push_back(a[m].kb / b.kb);
        }
    }
    std::printf(
        "%d runs each, in turn; medians. Timer: from the spawn to reading the child's report of the\n"
        "moment, by this process's clock; memory: the child's peak resident (VmHWM) at that moment.\n"
        "The language screen counts once it is built with all its pictures loaded and drawn (under the\n"
        "splash, which holds for its own time); home is the first frame of the home screen with its\n"
        "pictures after the Portuguese button's tap. Ratios are to the bare window's first frame.\n",
        runs);
    std::printf("%-40s %10s %10s %8s\n", "", "app", "window", "ratio");
    const char *labels[3] = {"spawn to first frame (ms)", "spawn to language screen drawn (ms)",
                             "spawn to home screen drawn (ms)"};
    for (size_t m = 0; m < moments.size(); ++m)
        std::printf("%-40s %10.1f %10.1f %8.2f\n", labels[m], median(appMs[m]), median(windowMs),
                    median(msRatio[m]));
    std::printf("%-40s %10.1f %10.1f %8.2f\n", "peak resident at first frame (MiB)", median(appKb[0]) / 1024,
                median(windowKb) / 1024, median(kbRatio[0]));
    std::printf("%-40s %10.1f %10.1f %8.2f\n", "peak resident at home (MiB)", median(appKb[2]) / 1024,
                median(windowKb) / 1024, median(kbRatio[2]));
    std::printf("RESULT startup_first_frame %.2f x_window goal <= 1.5\n", median(msRatio[0]));
    std::printf("RESULT startup_language_screen %.2f x_window goal <= 2\n", median(msRatio[1]));
    std::printf("RESULT startup_home %.2f x_window goal <= 2\n", median(msRatio[2]));
    std::printf("RESULT startup_memory_first_frame %.2f x_window goal <= 1.5\n", median(kbRatio[0]));
    std::printf("RESULT startup_memory_home %.2f x_window goal <= 1.4\n", median(kbRatio[2]));
    return 0;
}
