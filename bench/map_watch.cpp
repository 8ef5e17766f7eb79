// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Watches the X server for the first map of a top-level window with a given
// title, and reports how long after a starting point it came. The starting
// point is the exec of a program (start-up) or the exec of a command that
// triggers the window (an alarm set off by a key press).
//
//   map_watch start TITLE TIMEOUT_MS -- PROGRAM [ARGS...]
//       prints "PID MS": PROGRAM's pid and ms from its exec to the map; the
//       program is left running.
//   map_watch trigger TITLE TIMEOUT_MS [--stall PID AT_MS FOR_MS] [--keys WINDOW] -- COMMAND [ARGS...]
//       prints "MS KEY_MS": ms from running COMMAND to the next map of a
//       window so titled, and to the first key press that the X server
//       delivered to WINDOW (-1 without --keys, or none seen); the key is
//       where the harness's part ends and the program's begins. With
//       --stall, PID is stopped AT_MS after the trigger for FOR_MS, as a
//       stalled or suspended process would be.
//   map_watch wm-map COUNT
//       prints COUNT times, in ms, from mapping a bare top-level window of
//       our own to the window manager's map of it: the window manager's
//       part of any window's showing, which no program can shorten.

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    free(reply);
    return atom;
}

std::string Title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmName, xcb_atom_t utf8)
{
    for (auto [property, type] : {std::pair{netWmName, utf8}, std::pair<xcb_atom_t, xcb_atom_t>{XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
        auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr);
        if (reply) {
            std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                              static_cast<size_t>(xcb_get_property_value_length(reply)));
            free(reply);
            if (!title.empty())
                return title;
        }
    }
    return {};
}

pid_t Spawn(char** argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // The program may outlive us: it must not hold our output open.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// A round trip: every request sent before it has been carried out.
void RoundTrip(xcb_connection_t* c) { free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

// The window manager's part: our request to map, to the map it makes.
int WindowManagerMaps(int count)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 3;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 100, 100, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        const char title[] = "Map probe";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1, title);
        RoundTrip(c);
        const double asked = NowMs();
        xcb_map_window(c, w);
        xcb_flush(c);
        double mapped = -1;
        while (mapped < 0) {
            xcb_generic_event_t* event = xcb_wait_for_event(c);
            if (!event)
                return 3;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && reinterpret_cast<xcb_map_notify_event_t*>(event)->window == w)
                mapped = NowMs();
            free(event);
        }
        std::printf("%.2f\n", mapped - asked);
        xcb_destroy_window(c, w);
        RoundTrip(c);
        usleep(200'000);  // the window manager settles between probes
    }
    xcb_disconnect(c);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "wm-map")
        return WindowManagerMaps(std::atoi(argv[2]));
    if (argc < 5) {
        std::fprintf(stderr, "usage: see the top of map_watch.cpp\n");
        return 2;
    }
    const std::string mode = argv[1];
    const std::string wanted = argv[2];
    const double timeoutMs = std::atof(argv[3]);
    int at = 4;
    pid_t stallPid = 0;
    double stallAt = 0, stallFor = 0;
    if (std::string(argv[at]) == "--stall" && argc > at + 4) {
        stallPid = std::atoi(argv[at + 1]);
        stallAt = std::atof(argv[at + 2]);
        stallFor = std::atof(argv[at + 3]);
        at += 4;
    }
    xcb_window_t keysOf = 0;
    if (std::string(argv[at]) == "--keys" && argc > at + 2) {
        keysOf = static_cast<xcb_window_t>(std::strtoul(argv[at + 1], nullptr, 0));
        at += 2;
    }
    if (std::string(argv[at]) != "--" || at + 1 >= argc)
        return 2;
    char** command = argv + at + 1;

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 3;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME"), utf8 = Atom(c, "UTF8_STRING");
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    if (keysOf) {
        // Another client may select key presses too: each gets them.
        const uint32_t keyMask = XCB_EVENT_MASK_KEY_PRESS;
        xcb_change_window_attributes(c, keysOf, XCB_CW_EVENT_MASK, &keyMask);
    }
    RoundTrip(c);

    // Windows there already do not count.
    std::set<xcb_window_t> before;
    if (auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            before.insert(children[i]);
        free(tree);
    }

    const double started = NowMs();
    const pid_t child = Spawn(command);
    // The trigger is reaped as it ends, while its key press is watched for.
    bool reaped = mode != "trigger";

    bool stalled = false, resumed = false;
    double keyAt = -1;
    const int fd = xcb_get_file_descriptor(c);
    for (;;) {
        const double now = NowMs();
        if (now - started > timeoutMs)
            break;
        if (stallPid && !stalled && now - started >= stallAt) {
            kill(stallPid, SIGSTOP);
            stalled = true;
        }
        if (stalled && !resumed && now - started >= stallAt + stallFor) {
            kill(stallPid, SIGCONT);
            resumed = true;
        }
        if (!reaped)
            reaped = waitpid(child, nullptr, WNOHANG) == child;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, reaped ? 5 : 1);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            double when = NowMs();
            const uint8_t type = event->response_type & 0x7f;
            xcb_window_t window = 0;
            if (type == XCB_KEY_PRESS && keyAt < 0) {
                keyAt = when - started;
            } else if (type == XCB_CREATE_NOTIFY) {
                // Follow new windows themselves: a window manager maps its
                // frame around them a little later.
                const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                if (!before.count(e->window)) {
                    xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &mask);
                    // Its map may have come before the selection took hold.
                    if (auto* state = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, e->window),
                                                                      nullptr)) {
                        // Seen mapped only now: stamped after the answer,
                        // so that the map is never reckoned early.
                        if (state->map_state != XCB_MAP_STATE_UNMAPPED) {
                            window = e->window;
                            when = NowMs();
                        }
                        free(state);
                    }
                }
                xcb_flush(c);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (e->event == e->window && !before.count(e->window))
                    window = e->window;
            }
            free(event);
            if (window && Title(c, window, netWmName, utf8) == wanted) {
                if (stalled && !resumed)
                    kill(stallPid, SIGCONT);
                if (mode == "start")
                    std::printf("%d %.1f\n", child, when - started);
                else
                    std::printf("%.1f %.1f\n", when - started, keyAt);
                return 0;
            }
        }
        if (xcb_connection_has_error(c))
            return 3;
    }
    if (stalled && !resumed)
        kill(stallPid, SIGCONT);
    std::fprintf(stderr, "map_watch: no window titled '%s' within %.0f ms\n", wanted.c_str(), timeoutMs);
    return 1;
}
