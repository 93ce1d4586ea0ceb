// Loaded into a Qt Widgets program with LD_PRELOAD by bench/startup.sh, the
// same way into Titrella and into the bare windows it is measured against. At
// the end of the first paint of the program's main window it writes, to the
// file descriptor named by TITRELLA_PROBE_FD, one line
//
//   <milliseconds since launch> <CPU milliseconds> <peak resident KiB>
//
// and ends the process at once. The launch time is the CLOCK_MONOTONIC reading
// that bench/startup/launch.cpp puts in TITRELLA_PROBE_START_NS just before it
// starts the program; the peak is VmHWM of /proc/self/status.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

long long nanoseconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long long peakResidentKiB()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long long peak = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            peak = std::atoll(line + 6);
            break;
        }
    }
    std::fclose(status);
    return peak;
}

bool isMainWindow(const QWindow *window)
{
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return qobject_cast<const QMainWindow *>(widget) != nullptr;
    }
    return false;
}

// A widget window paints its whole tree into the backing store and flushes it
// to the screen while it handles its first Expose event. The filter lets the
// window handle that event, then takes the clock.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        const auto *window = static_cast<QWindow *>(watched);
        if (!window->isExposed() || !isMainWindow(window))
            return false;
        watched->event(event);
        report();
        return true;
    }

private:
    static void report()
    {
        const long long painted = nanoseconds(CLOCK_MONOTONIC);
        const long long cpu = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        const long long peak = peakResidentKiB();
        const char *start = std::getenv("TITRELLA_PROBE_START_NS");
        const char *fd = std::getenv("TITRELLA_PROBE_FD");
        if (start && fd) {
            char line[96];
            const int length = std::snprintf(line, sizeof line, "%.3f %.3f %lld\n",
                double(painted - std::atoll(start)) / 1e6, double(cpu) / 1e6, peak);
            if (write(std::atoi(fd), line, std::size_t(length)) != length)
                _exit(3);
        }
        _exit(0);
    }
};

void installProbe()
{
    // Processes that the program starts (D-Bus may start one) must not hold
    // the report open.
    if (const char *fd = std::getenv("TITRELLA_PROBE_FD"))
        fcntl(std::atoi(fd), F_SETFD, FD_CLOEXEC);
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaint(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
