// Memory that comes back: the app's random walk (tests/quick/tst_walk.qml, the Qt Quick test runner
// with the platform fakes) started at the home screen, 5,000 steps through every screen, then back to
// the home screen as a visitor goes back (popups closed, the back key, Portuguese on the language
// screen), the discarded screens given 1.5 s to go. Reports the resident memory (VmRSS) at the home
// screen before the walk and after it, their ratio, and the peak (VmHWM) of the walk; one run, as
// the walk takes a minute.
//
//   memory_walk [steps]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ORLAVIA_WALK_MEMORY", "1", 1);
    setenv("ORLAVIA_WALK_STEPS", std::to_string(steps).c_str(), 1);
    const std::string command
        = std::string("'") + ORLAVIA_QUICKTESTS + "' -input '" + ORLAVIA_WALK_TEST + "' 2>&1";
    FILE *out = popen(command.c_str(), "r");
    if (!out) {
        std::perror("memory_walk");
        return 1;
    }
    double before = 0, after = 0, peak = 0;
    bool failed = false;
    char line[8192];
    while (std::fgets(line, sizeof line, out)) {
        if (const char *at = std::strstr(line, "walk memory: home before ")) {
            std::sscanf(at, "walk memory: home before %lf kB, home after %lf kB, peak %lf kB", &before,
                        &after, &peak);
        }
        if (std::strncmp(line, "FAIL!", 5) == 0) {
            failed = true;
            std::fputs(line, stderr);
        }
    }
    const int status = pclose(out);
    if (before <= 0 || after <= 0) {
        std::fprintf(stderr, "memory_walk: the walk reported no memory (status %d)\n", status);
        return 1;
    }
    std::printf("The app's random walk of %d steps from the home screen and back to it (Qt Quick test\n"
                "runner, platform fakes, offscreen). Resident memory (VmRSS) at the home screen, each time\n"
                "after 1.5 s for the discarded screens to go; peak (VmHWM) over the walk.%s\n",
                steps, failed ? " The walk's checks FAILED." : "");
    std::printf("%-44s %10.1f\n", "resident at home before the walk (MiB)", before / 1024);
    std::printf("%-44s %10.1f\n", "resident at home after the walk (MiB)", after / 1024);
    std::printf("%-44s %10.1f\n", "peak resident during the walk (MiB)", peak / 1024);
    std::printf("%-44s %10.2f\n", "after / before", after / before);
    std::printf("RESULT walk_memory_after_home %.2f x_home goal <= 1.3\n", after / before);
    return failed ? 1 : 0;
}
