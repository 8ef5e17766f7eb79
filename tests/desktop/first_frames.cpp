// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Watches the screen from before a window shows until it stands still, to
// see where the window is drawn in its first frames.
//
//   first_frames STILL_MS TIMEOUT_MS LEFT TOP WIDTH HEIGHT [LEFT TOP WIDTH HEIGHT ...]
//
// Takes the pixels of the rectangles given (thin ones, a row and a column
// across the window's place, are taken in a millisecond or two; the whole
// screen, under a compositor in software, takes a hundred) as fast as the
// X server gives them. Prints "READY" once the first pictures are taken;
// then, for every sample in which what differs from those first pictures
// has another bounding box, "MS LEFT TOP RIGHT BOTTOM" (milliseconds since
// READY, in screen coordinates, right and bottom included). Ends once that
// box has stayed the same for STILL_MS, or at TIMEOUT_MS with status 1.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Box {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool Empty() const { return left < 0; }
    bool operator==(const Box&) const = default;
};

// The rectangle's pixels, 32 bits each, row after row; empty on an error.
std::vector<std::uint32_t> Take(xcb_connection_t* c, xcb_window_t root, int x, int y, int w, int h)
{
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                      static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), ~0u),
        nullptr);
    std::vector<std::uint32_t> pixels;
    if (reply && xcb_get_image_data_length(reply) == w * h * 4) {
        pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        std::memcpy(pixels.data(), xcb_get_image_data(reply), pixels.size() * 4);
    }
    free(reply);
    return pixels;
}

struct Area {
    int x, y, w, h;
    std::vector<std::uint32_t> first;
};

// Widens BOX to the pixels of NOW that differ from the area's first picture.
void AddDiffering(Box& box, const Area& area, const std::vector<std::uint32_t>& now)
{
    const auto& first = area.first;
    const int x = area.x, y = area.y, w = area.w;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (((first[i] ^ now[i]) & 0xFFFFFFu) == 0)
            continue;
        const int px = x + static_cast<int>(i % static_cast<std::size_t>(w));
        const int py = y + static_cast<int>(i / static_cast<std::size_t>(w));
        if (box.Empty()) {
            box = {px, py, px, py};
            continue;
        }
        if (px < box.left)
            box.left = px;
        if (px > box.right)
            box.right = px;
        if (py < box.top)
            box.top = py;
        if (py > box.bottom)
            box.bottom = py;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 7 || (argc - 3) % 4 != 0) {
        std::fprintf(stderr, "usage: first_frames STILL_MS TIMEOUT_MS LEFT TOP WIDTH HEIGHT [LEFT TOP WIDTH HEIGHT ...]\n");
        return 2;
    }
    const double stillMs = std::atof(argv[1]);
    const double timeoutMs = std::atof(argv[2]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::vector<Area> areas;
    for (int i = 3; i + 3 < argc; i += 4) {
        Area area{std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]), {}};
        if (area.w <= 0 || area.h <= 0)
            return 2;
        area.first = Take(c, root, area.x, area.y, area.w, area.h);
        if (area.first.empty())
            return 2;
        areas.push_back(std::move(area));
    }
    const double start = NowMs();
    std::printf("READY\n");
    std::fflush(stdout);
    Box last;
    double lastChange = -1;
    while (NowMs() - start < timeoutMs) {
        Box box;
        for (const Area& area : areas) {
            const std::vector<std::uint32_t> now = Take(c, root, area.x, area.y, area.w, area.h);
            if (now.empty())
                return 2;
            AddDiffering(box, area, now);
        }
        const double at = NowMs() - start;
        if (!(box == last)) {
            last = box;
            lastChange = at;
            if (box.Empty())
                std::printf("%.0f none\n", at);
            else
                std::printf("%.0f %d %d %d %d\n", at, box.left, box.top, box.right, box.bottom);
            std::fflush(stdout);
        } else if (!box.Empty() && at - lastChange >= stillMs) {
            xcb_disconnect(c);
            return 0;
        }
    }
    xcb_disconnect(c);
    return 1;
}
