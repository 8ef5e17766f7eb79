// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// A physical reference for the idle rows: a clock of Horlo's shape written
// straight on Xlib, as lean as a window that shows seconds can be. It
// sleeps in poll() until just past the next wall-clock second, draws
// "Now:  HH:MM:SS" and sleeps again; nothing else wakes it. Title
// "Xlib clock".
//   bench_xlib_clock            the clock
//   bench_xlib_clock --cover    a window above all others that covers the
//                               whole screen and never draws (title "Cover")
//   bench_xlib_clock --other    a plain small window that takes the focus
//                               from the programs measured (title "Other")

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

int MsToNextSecond()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto into = duration_cast<milliseconds>(now - floor<seconds>(now)).count();
    return static_cast<int>(1000 - into + 3);
}

void SetTitle(Display* display, Window window, const char* title)
{
    XStoreName(display, window, title);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, window, name, utf8, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(title),
                    static_cast<int>(std::strlen(title)));
}

void KeepAbove(Display* display, Window window)
{
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&above), 1);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const bool cover = mode == "--cover";
    const unsigned width = cover ? static_cast<unsigned>(DisplayWidth(display, screen)) : 212;
    const unsigned height = cover ? static_cast<unsigned>(DisplayHeight(display, screen)) : 192;
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width, height, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    SetTitle(display, window, cover ? "Cover" : mode == "--other" ? "Other" : "Xlib clock");
    if (cover)
        KeepAbove(display, window);
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    XFlush(display);
    const GC gc = DefaultGC(display, screen);
    const bool clock = mode.empty();

    const auto draw = [&] {
        char text[32];
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::strftime(text, sizeof text, "Now:  %H:%M:%S", &local);
        XClearArea(display, window, 8, 8, 200, 25, False);
        XDrawString(display, window, gc, 8, 24, text, static_cast<int>(std::strlen(text)));
        XFlush(display);
    };
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        bool exposed = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            exposed = exposed || event.type == Expose;
        }
        if (clock && exposed)
            draw();
        // Events wake it to be read; only the second's end makes it draw.
        if (poll(&connection, 1, clock ? MsToNextSecond() : -1) == 0 && clock)
            draw();
    }
}
