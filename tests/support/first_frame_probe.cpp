// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up measurement of one program under the current X display, as a player meets it:
//   first_frame_probe [--libraries FILE] SECONDS PROGRAM [ARGS...]
// starts PROGRAM and prints "<ms> <kB> <cpu ms> <libraries>": the milliseconds from starting it until
// one of its windows shows at least three colours (its first painted frame, not a cleared
// background), its resident memory SECONDS later, the processor time it had used by its first
// frame, and how many shared libraries it had loaded SECONDS later (their paths go to FILE). The
// window is checked whenever the X server reports drawing in it (Damage), so the probe itself costs
// nothing while the program works. Exit status 1, with the reason on standard error, when no frame
// comes within 30 s or the program ends first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

constexpr int FrameTimeoutMs = 30000;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Windows vanish or are not yet viewable while they are checked: such errors only mean "not yet".
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// True when the window's content holds at least three distinct colours.
bool ShowsThreeColours(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    unsigned long seen[3];
    int count = 0;
    for (int y = 0; y < image->height && count < 3; ++y) {
        for (int x = 0; x < image->width && count < 3; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            bool known = false;
            for (int i = 0; i < count; ++i) known = known || seen[i] == pixel;
            if (!known) seen[count++] = pixel;
        }
    }
    XDestroyImage(image);
    return count >= 3;
}

// The processor time the program's threads have used so far, in ms: on a busy machine a steadier
// figure than the wall-clock time.
double CpuMs(pid_t pid) {
    double ns = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) ns += onCpu;
    }
    return ns / 1e6;
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// The shared libraries mapped into the program: every mapped file whose name has ".so" in it.
std::set<std::string> LoadedLibraries(pid_t pid) {
    std::set<std::string> libraries;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) libraries.insert(line.substr(path));
    }
    return libraries;
}

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the probe's own output stays one line
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

struct FirstFrame {
    double ms = -1;     // after the start; negative when none came
    double cpuMs = -1;  // the program's processor time until then
};

FirstFrame WaitFirstFrame(Display* display, int damageEvent, pid_t pid, double started) {
    std::map<Window, Damage> watched;
    FirstFrame shown;
    while (shown.ms < 0) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "first_frame_probe: the program ended before showing a frame\n");
            return shown;
        }
        if (NowMs() - started > FrameTimeoutMs) {
            std::fprintf(stderr, "first_frame_probe: no frame within %d ms\n", FrameTimeoutMs);
            return shown;
        }
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 50);
            if (XPending(display) == 0) continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double at = NowMs();
        Window check = 0;
        if (event.type == CreateNotify && watched.count(event.xcreatewindow.window) == 0) {
            // Drawing may already have happened before the watch began: look once now as well.
            check = event.xcreatewindow.window;
            watched[check] = XDamageCreate(display, check, XDamageReportNonEmpty);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            check = damage.drawable;
        }
        if (check != 0 && ShowsThreeColours(display, check)) shown = {at - started, CpuMs(pid)};
    }
    for (const auto& [window, damage] : watched) XDamageDestroy(display, damage);
    XSync(display, False);
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    const char* librariesFile = nullptr;
    if (argc > 2 && std::string(argv[1]) == "--libraries") {
        librariesFile = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame_probe [--libraries FILE] SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double later = std::atof(argv[1]);
    // The server may still be busy taking down the last program measured: a refused connection is
    // tried again for a while.
    Display* display = XOpenDisplay(nullptr);
    for (int tries = 0; display == nullptr && tries < 100; ++tries) {
        usleep(20000);
        display = XOpenDisplay(nullptr);
    }
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame_probe: cannot open the X display\n");
        return 1;
    }
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == 0) {
        std::fprintf(stderr, "first_frame_probe: the X display has no Damage extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const double started = NowMs();
    const pid_t pid = Start(argv + 2);
    const FirstFrame shown = WaitFirstFrame(display, damageEvent, pid, started);
    long kb = -1;
    std::set<std::string> libraries;
    if (shown.ms >= 0) {
        const double until = started + shown.ms + later * 1000.0;
        for (double now = NowMs(); now < until; now = NowMs()) usleep(static_cast<useconds_t>((until - now) * 1000.0));
        kb = ResidentKb(pid);
        libraries = LoadedLibraries(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (shown.ms < 0 || kb < 0) return 1;
    if (librariesFile != nullptr) {
        std::ofstream list(librariesFile);
        for (const std::string& library : libraries) list << library << "\n";
    }
    std::printf("%.1f %ld %.1f %zu\n", shown.ms, kb, shown.cpuMs, libraries.size());
    return 0;
}
