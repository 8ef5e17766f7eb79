// SPDX-License-Identifier: MIT
// Watches the X server for the first map of a top-level window with a given
// title, and reports how long after a starting point it came. The starting
// point is the exec of a program (start-up) or the exec of a command that
// triggers the window (an alarm set off by a key press).
//
//   map_watch start TITLE TIMEOUT_MS -- PROGRAM [ARGS...]
//       prints "PID MS": PROGRAM's pid and ms from its exec to the map; the
//       program is left running.
//   map_watch trigger TITLE TIMEOUT_MS [--stall PID AT_MS FOR_MS] -- COMMAND [ARGS...]
//       prints "MS": ms from running COMMAND to the next map of a window so
//       titled; with --stall, PID is stopped AT_MS after the trigger for
//       FOR_MS, as a stalled or suspended process would be.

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

}  // namespace

int main(int argc, char** argv)
{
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
    xcb_flush(c);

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
    if (mode == "trigger")
        waitpid(child, nullptr, 0);

    bool stalled = false, resumed = false;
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
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 5);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const double when = NowMs();
            const uint8_t type = event->response_type & 0x7f;
            xcb_window_t window = 0;
            if (type == XCB_CREATE_NOTIFY) {
                // Follow new windows themselves: a window manager maps its
                // frame around them a little later.
                const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                if (!before.count(e->window))
                    xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &mask);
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
                    std::printf("%.1f\n", when - started);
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
