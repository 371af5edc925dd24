// Starts a program and reports, in one line, two moments of its start-up as
// the X server sees them, in milliseconds from launch:
//
//   FIRST-MS MAIN-MS MEMORY-KB CPU-MS
//
// FIRST-MS is when the program's first top-level window was mapped (for the
// editor, its splash); MAIN-MS when the window we wait for was mapped.
// MEMORY-KB is the program's resident memory and CPU-MS the processor time
// all its threads had used, both taken at the second moment. The program is
// then ended.
//
//   startup_probe [--role ROLE] [--title TEXT] PROGRAM [ARG...]
//
// The window waited for has the WM_WINDOW_ROLE ROLE and a title containing
// TEXT; either test is left out when its option is. With neither, the first
// window is the one waited for.
//
// Exit status: 0 measured; 3 when the X server refused a connection, the
// probe's own or the program's (worth another try); 1 any other failure.
//
// Without a window manager, top-level windows are children of the root
// window, so their MapNotify events arrive through SubstructureNotify.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRefused = 3;

std::string textProperty(Display *display, Window window, Atom property, Atom type)
{
    std::string text;
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                           &items, &after, &data) == Success &&
        data) {
        if (format == 8)
            text.assign(reinterpret_cast<char *>(data), items);
        XFree(data);
    }
    return text;
}

std::string windowTitle(Display *display, Window window)
{
    std::string title = textProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                                     XInternAtom(display, "UTF8_STRING", False));
    if (title.empty())
        title = textProperty(display, window, XA_WM_NAME, AnyPropertyType);
    return title;
}

std::string windowRole(Display *display, Window window)
{
    return textProperty(display, window, XInternAtom(display, "WM_WINDOW_ROLE", False),
                        AnyPropertyType);
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Processor time of every thread of pid; the first field of a thread's
// schedstat is its time on a processor in nanoseconds.
double cpuMilliseconds(pid_t pid)
{
    double nanoseconds = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may vanish between its event and our question
}

std::string contents(std::FILE *file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, read);
    return text;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char **argv)
{
    std::optional<std::string> wantedRole, wantedTitle;
    int first = 1;
    for (; first + 1 < argc; first += 2) {
        if (std::strcmp(argv[first], "--role") == 0)
            wantedRole = argv[first + 1];
        else if (std::strcmp(argv[first], "--title") == 0)
            wantedTitle = argv[first + 1];
        else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--role ROLE] [--title TEXT] PROGRAM [ARG...]\n", argv[0]);
        return 1;
    }
    char **command = argv + first;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: the X server refused the probe's connection\n");
        return kRefused;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // The program's complaints are kept, to tell a refused connection from a
    // program that failed, and shown only when it failed.
    std::FILE *programErrors = std::tmpfile();
    if (!programErrors) {
        std::perror("startup_probe: tmpfile");
        return 1;
    }
    std::fflush(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(fileno(programErrors), STDERR_FILENO);
        execvp(command[0], command);
        std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", command[0],
                     std::strerror(errno));
        _exit(127);
    }

    const int fd = ConnectionNumber(display);
    const auto deadline = start + std::chrono::seconds(30);
    std::optional<double> firstMs;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const double ms = millisecondsSince(start);
            if (!firstMs)
                firstMs = ms;
            const Window window = event.xmap.window;
            if (wantedRole && windowRole(display, window) != *wantedRole)
                continue;
            if (wantedTitle && windowTitle(display, window).find(*wantedTitle) == std::string::npos)
                continue;
            const long rss = residentKilobytes(child);
            const double cpu = cpuMilliseconds(child);
            std::printf("%.1f %.1f %ld %.1f\n", *firstMs, ms, rss, cpu);
            kill(child, SIGTERM);
            waitpid(child, &status, 0);
            XCloseDisplay(display);
            return 0;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            const std::string errors = contents(programErrors);
            std::fprintf(stderr, "startup_probe: %s ended before its window showed\n%s", command[0],
                         errors.c_str());
            XCloseDisplay(display);
            // Qt's words when the server turns its connection away.
            return errors.find("could not connect to display") != std::string::npos ? kRefused : 1;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    std::fprintf(stderr, "startup_probe: the window waited for did not show within 30 s\n%s",
                 contents(programErrors).c_str());
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    return 1;
}
