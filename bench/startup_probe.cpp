// Measures how long a GUI program takes from process start until its window is
// mapped and painted, and how much memory it holds at that moment.
//
//   startup_probe [--timeout SECONDS] [--verbose] --name TITLE_PREFIX -- COMMAND [ARG...]
//
// Prints one line "startup_ms=<float> rss_kb=<n> pss_kb=<n> cpu_ms=<float>",
// then ends the program and everything it started. Memory and CPU are those
// of the process started (a wrapper's own, if the command is a wrapper).
// cpu_ms is the time its threads have run on a processor by then: on a busy
// machine it says more about the program than the wall time. --verbose also
// tells on stderr when the window was mapped.
//
// "Painted" means a pixel at the window's centre and one near its top-left
// corner are no longer black, the colour an unpainted window shows on an X
// server started with a black root (Xvfb -br).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options {
    std::string titlePrefix;
    double timeoutSeconds = 10.0;
    bool verbose = false;
    std::vector<char*> command;  // null-terminated for execvp
};

struct Memory {
    long rssKb = -1;
    long pssKb = -1;
};

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(1);
}

Options parseOptions(int argc, char* argv[]) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--name") == 0 && hasValue) {
            options.titlePrefix = argv[++i];
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            options.verbose = true;
        } else if (std::strcmp(argv[i], "--timeout") == 0 && hasValue) {
            options.timeoutSeconds = std::atof(argv[++i]);
        } else {
            fail(std::string("unknown argument ") + argv[i]);
        }
    }
    for (++i; i < argc; ++i) options.command.push_back(argv[i]);
    if (options.titlePrefix.empty() || options.command.empty() || options.timeoutSeconds <= 0)
        fail("usage: startup_probe [--timeout SECONDS] [--verbose] --name TITLE_PREFIX -- COMMAND [ARG...]");
    options.command.push_back(nullptr);
    return options;
}

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void pause(double ms) {
    const timespec interval{0, static_cast<long>(ms * 1e6)};
    nanosleep(&interval, nullptr);
}

// The window may vanish between two requests; such errors only mean "not yet".
int ignoreXError(Display*, XErrorEvent*) { return 0; }

pid_t launch(std::vector<char*>& command) {
    const pid_t pid = fork();
    if (pid < 0) fail("fork failed");
    if (pid == 0) {
        setpgid(0, 0);  // its own group, so that stop() reaches wrappers' children too
        execvp(command[0], command.data());
        std::fprintf(stderr, "startup_probe: cannot run %s\n", command[0]);
        _exit(127);
    }
    return pid;
}

bool stillRunning(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

// SIGTERM to the program's whole group; SIGKILL if it is still there after 2 s.
void stop(pid_t pid) {
    kill(-pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, &status, WNOHANG) != 0) return;
        pause(10);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
}

// Reads a property as raw items; empty when the window does not have it.
template <typename Item>
std::vector<Item> readProperty(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Item> items;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType,
                           &actualFormat, &count, &remaining, &data) == Success &&
        data != nullptr) {
        const auto* begin = reinterpret_cast<const Item*>(data);
        items.assign(begin, begin + count);
    }
    if (data != nullptr) XFree(data);
    return items;
}

class WindowFinder {
public:
    explicit WindowFinder(Display* display)
        : display_(display),
          root_(DefaultRootWindow(display)),
          clientList_(XInternAtom(display, "_NET_CLIENT_LIST", False)),
          netWmName_(XInternAtom(display, "_NET_WM_NAME", False)),
          utf8String_(XInternAtom(display, "UTF8_STRING", False)) {}

    // A viewable top-level client whose title starts with the prefix, or None.
    Window find(const std::string& prefix) const {
        for (Window candidate : candidates())
            if (isViewable(candidate) && title(candidate).rfind(prefix, 0) == 0) return candidate;
        return None;
    }

private:
    // The window manager's list of clients; without one, the root's children
    // and their children (the clients inside reparenting frames).
    std::vector<Window> candidates() const {
        auto clients = readProperty<unsigned long>(display_, root_, clientList_, XA_WINDOW);
        if (!clients.empty()) return {clients.begin(), clients.end()};
        std::vector<Window> windows;
        for (Window child : children(root_)) {
            windows.push_back(child);
            for (Window grandchild : children(child)) windows.push_back(grandchild);
        }
        return windows;
    }

    std::vector<Window> children(Window parent) const {
        Window rootReturn = None;
        Window parentReturn = None;
        Window* list = nullptr;
        unsigned int count = 0;
        std::vector<Window> result;
        if (XQueryTree(display_, parent, &rootReturn, &parentReturn, &list, &count) != 0 && list)
            result.assign(list, list + count);
        if (list != nullptr) XFree(list);
        return result;
    }

    std::string title(Window window) const {
        auto name = readProperty<char>(display_, window, netWmName_, utf8String_);
        if (name.empty()) name = readProperty<char>(display_, window, XA_WM_NAME, XA_STRING);
        return {name.begin(), name.end()};
    }

    bool isViewable(Window window) const {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }

    Display* display_;
    Window root_;
    Atom clientList_;
    Atom netWmName_;
    Atom utf8String_;
};

// True when the pixel is readable and not the black of an unpainted window.
bool pixelPainted(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFFUL) != 0;
}

bool windowPainted(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable)
        return false;
    return pixelPainted(display, window, attributes.width / 2, attributes.height / 2) &&
           pixelPainted(display, window, 4, 4);
}

Memory readMemory(pid_t pid) {
    Memory memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value = 0;
    std::string unit;
    while (rollup >> key) {
        if (key == "Rss:" && rollup >> value >> unit) memory.rssKb = value;
        else if (key == "Pss:" && rollup >> value >> unit) memory.pssKb = value;
    }
    return memory;
}

// Summed over the live threads; the kernel counts nanoseconds per thread.
double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (directory == nullptr) return -1;
    double totalNs = 0;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double runNs = 0;
        if (schedstat >> runNs) totalNs += runNs;
    }
    closedir(directory);
    return totalNs / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options = parseOptions(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) fail("cannot open the X display (is DISPLAY set?)");
    XSetErrorHandler(ignoreXError);
    const WindowFinder finder(display);

    const double start = monotonicMs();
    const pid_t pid = launch(options.command);
    const double deadline = start + options.timeoutSeconds * 1e3;

    Window window = None;
    bool painted = false;
    while (!painted) {
        if (monotonicMs() > deadline) {
            stop(pid);
            fail(window == None ? "no window titled \"" + options.titlePrefix + "...\" appeared"
                                : "the window was mapped but never painted");
        }
        if (!stillRunning(pid)) fail("the program ended before its window was painted");
        if (window == None) {
            window = finder.find(options.titlePrefix);
            if (window != None && options.verbose)
                std::fprintf(stderr, "mapped_ms=%.2f\n", monotonicMs() - start);
        }
        if (window != None) painted = windowPainted(display, window);
        if (!painted) pause(0.5);
    }
    const double elapsed = monotonicMs() - start;
    const Memory memory = readMemory(pid);
    const double cpu = cpuMs(pid);

    std::printf("startup_ms=%.2f rss_kb=%ld pss_kb=%ld cpu_ms=%.2f\n", elapsed, memory.rssKb,
                memory.pssKb, cpu);
    std::fflush(stdout);
    stop(pid);
    XCloseDisplay(display);
    return 0;
}
