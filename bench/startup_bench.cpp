// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time and peak memory of the program against a bare Qt Widgets window.
//
// Each run starts one program on the X display in $DISPLAY and times it from fork to the
// first drawing into one of its top-level windows, as the X DAMAGE extension reports it.
// A moment later the program is stopped and its peak resident set read from wait4(). The
// programs alternate, so a noisy machine weighs on all alike.
// usage: startup_bench RUNS PROGRAM-A PROGRAM-B...; the ratios are A's to each other's.
// A program named twice is also compared with itself: how far that ratio strays from 1
// is how much of any ratio in the same run is the machine's noise.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A program that has drawn nothing by then is reported and the benchmark stops.
constexpr auto StartUpLimit = std::chrono::seconds(20);

int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may be gone before we watch it
}

struct TRun
{
    double milliseconds;
    long peakKilobytes;
};

TRun RunOnce(Display *display, int damageEvent, const char *program)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stderr);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }

    std::vector<Damage> damages;
    double elapsed = -1;
    while (elapsed < 0) {
        if (!XPending(display)) {
            // Wait for the X connection, but never past the time limit.
            const auto left = StartUpLimit - (Clock::now() - start);
            pollfd x{ConnectionNumber(display), POLLIN, 0};
            if (left <= Clock::duration::zero()
                || poll(&x, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count())) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                std::fprintf(
                    stderr, "%s drew nothing within %lld s\n", program,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(StartUpLimit).count()));
                std::exit(1);
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            // Watched from creation on, so no drawing can slip past.
            damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
            XFlush(display);
        } else if (event.type == damageEvent + XDamageNotify) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    usleep(300'000); // let start-up settle before reading the peak
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    for (const Damage d : damages)
        XDamageDestroy(display, d);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return {elapsed, usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM-A PROGRAM-B...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    if (runs < 1) {
        std::fprintf(stderr, "RUNS must be at least 1, not %s\n", argv[1]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "needs an X display with the DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);

    const std::vector<const char *> programs(argv + 2, argv + argc);
    const std::size_t n = programs.size();
    std::vector<std::vector<double>> time(n);
    std::vector<std::vector<long>> memory(n);
    for (const char *program : programs) // warm the file cache for all
        RunOnce(display, damageEvent, program);
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < n; ++p) {
            const TRun run = RunOnce(display, damageEvent, programs[p]);
            time[p].push_back(run.milliseconds);
            memory[p].push_back(run.peakKilobytes);
        }
    }
    // The first of the programs before p that is the same as p, or p.
    const auto first = [&programs](std::size_t p) {
        return std::size_t(std::find(programs.begin(), programs.begin() + p, std::string(programs[p]))
                           - programs.begin());
    };
    const auto name = [&](std::size_t p) {
        const std::string path(programs[p]);
        return path.substr(path.rfind('/') + 1) + (first(p) < p ? " again" : "");
    };
    for (std::size_t p = 0; p < n; ++p) {
        std::printf("%-18s runs %d  first frame: median %7.1f ms (min %7.1f, max %7.1f)  peak RSS: median %6ld KiB\n",
                    name(p).c_str(), runs, Median(time[p]), *std::min_element(time[p].begin(), time[p].end()),
                    *std::max_element(time[p].begin(), time[p].end()), Median(memory[p]));
    }
    const auto ratio = [&](std::size_t a, std::size_t b) {
        std::printf("ratio %s/%s  first frame %.3f   peak RSS %.3f\n", name(a).c_str(), name(b).c_str(),
                    Median(time[a]) / Median(time[b]), double(Median(memory[a])) / double(Median(memory[b])));
    };
    for (std::size_t p = 1; p < n; ++p) {
        if (first(p) == p)
            ratio(0, p);
    }
    for (std::size_t p = 1; p < n; ++p) {
        if (first(p) < p)
            ratio(p, first(p));
    }
    XCloseDisplay(display);
    return 0;
}
