// Starts one program with the first-paint probe loaded and prints what the
// probe reports: "<ms to first paint> <CPU ms> <peak resident KiB>".
//
//   titrella_startup_launch <probe.so> <program> [arguments...]
//
// The clock is read in the child, after everything else is set up, right
// before exec. Fails when the program ends without reporting or takes longer
// than 30 s.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <probe.so> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    int report[2];
    if (pipe(report) != 0) {
        std::perror("pipe");
        return 1;
    }

    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        close(report[0]);
        std::string preload = std::string("LD_PRELOAD=") + argv[1];
        std::string fd = "TITRELLA_PROBE_FD=" + std::to_string(report[1]);
        // Filled in place after the clock is read: putenv keeps the buffer.
        static char start[] = "TITRELLA_PROBE_START_NS=00000000000000000000";
        putenv(preload.data());
        putenv(fd.data());
        putenv(start);
        char *digits = std::strchr(start, '=') + 1;
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::snprintf(digits, 21, "%lld", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }

    close(report[1]);
    std::string line;
    char buffer[128];
    pollfd waiting { report[0], POLLIN, 0 };
    for (;;) {
        const int ready = poll(&waiting, 1, 30'000);
        if (ready == 0) {
            std::fprintf(stderr, "%s did not paint within 30 s\n", argv[2]);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        const ssize_t got = read(report[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, std::size_t(got));
        if (line.back() == '\n')
            break;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended (status %d) without reporting its first paint\n", argv[2], status);
        return 1;
    }
    std::fputs(line.c_str(), stdout);
    return 0;
}
