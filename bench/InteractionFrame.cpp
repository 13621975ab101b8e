// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// interaction_frame ROUNDS REGION ACTION RESET DISPLAY...
//
// Times what a user feels from outside the programs: on each X display, the input ACTION is
// sent through the XTest extension and the screen is watched through the Damage extension
// until REGION stays still for a while. For every round and display it prints the
// milliseconds from the input to the first and to the last change inside REGION; then RESET
// is sent and left to settle, untimed. The displays take turns, in an order that alternates
// from round to round, so that the programs on them run side by side.
//
// REGION is X,Y,W,H in the coordinates of the display's 800 x 600 window. ACTION and RESET
// are steps separated by spaces: click:X:Y (the left button at window coordinates),
// key:NAME (Page_Up, Page_Down, Home, End, Up, Down, Escape), wheel:up|down:X:Y, pause:MS.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Still = std::chrono::milliseconds(300);
constexpr auto GiveUp = std::chrono::seconds(30);
constexpr auto SettleAtMost = std::chrono::seconds(3); // a reset that may change nothing

struct Rect
{
    int x = 0, y = 0, w = 0, h = 0;
    bool meets(int ox, int oy, int ow, int oh) const
    {
        return ox < x + w && x < ox + ow && oy < y + h && y < oy + oh;
    }
};

// X keysyms of the keys the benchmarks press.
const std::map<std::string, xcb_keysym_t> Keysyms = {
    {"Page_Up", 0xff55}, {"Page_Down", 0xff56}, {"Home", 0xff50},  {"End", 0xff57},
    {"Up", 0xff52},      {"Down", 0xff54},      {"Escape", 0xff1b}};

class Display
{
public:
    explicit Display(const std::string &name)
    {
        connection_ = xcb_connect(name.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot connect to " + name);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail(name + " has no Damage extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        const xcb_damage_damage_t watch = xcb_generate_id(connection_);
        xcb_damage_create(connection_, watch, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        findWindow();
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Sends the steps and waits for the region to stay still; the times of the first and the
    // last change in it, in milliseconds from the input, or -1 where nothing changed.
    std::pair<double, double> run(const std::string &steps, const Rect &region,
                                  Clock::duration giveUp = GiveUp)
    {
        drain();
        const Clock::time_point start = Clock::now();
        send(steps);
        std::optional<Clock::time_point> first;
        Clock::time_point last = start;
        // Until the first change, as long as it takes; then until the region stays still.
        for (;;) {
            const Clock::time_point now = Clock::now();
            const Clock::time_point end = first ? last + Still : start + giveUp;
            if (now >= end)
                break;
            if (changedIn(region, end - now)) {
                last = Clock::now();
                if (!first)
                    first = last;
            }
        }
        const auto ms = [&](Clock::time_point t) {
            return std::chrono::duration<double, std::milli>(t - start).count();
        };
        return first ? std::pair(ms(*first), ms(last)) : std::pair(-1.0, -1.0);
    }

private:
    [[noreturn]] static void fail(const std::string &why)
    {
        std::fprintf(stderr, "interaction_frame: %s\n", why.c_str());
        std::exit(2);
    }

    // The program's window: the mapped child of the root that is 800 x 600.
    void findWindow()
    {
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(
                connection_, xcb_get_geometry(connection_, children[i]), nullptr);
            xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, children[i]), nullptr);
            if (g && a && g->width == 800 && g->height == 600 &&
                a->map_state == XCB_MAP_STATE_VIEWABLE) {
                originX_ = g->x;
                originY_ = g->y;
                found_ = true;
            }
            free(g);
            free(a);
        }
        free(tree);
        if (!found_)
            fail("no 800 x 600 window is shown");
    }

    void drain()
    {
        xcb_flush(connection_);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            free(event);
    }

    // Waits up to `wait` for damage; true when some of it meets the region.
    bool changedIn(const Rect &region, Clock::duration wait)
    {
        for (;;) {
            xcb_generic_event_t *event = xcb_poll_for_event(connection_);
            if (!event) {
                pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait);
                if (poll(&fd, 1, int(std::max<long>(ms.count(), 1))) <= 0)
                    return false;
                event = xcb_poll_for_event(connection_);
                if (!event)
                    return false;
            }
            bool meets = false;
            if ((event->response_type & 0x7f) == damageEvent_) {
                const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                meets = region.meets(d->area.x - originX_, d->area.y - originY_, d->area.width,
                                     d->area.height);
            }
            free(event);
            if (meets)
                return true;
        }
    }

    xcb_keycode_t keycode(xcb_keysym_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
        xcb_keycode_t found = 0;
        for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i) {
            if (syms[i] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
        }
        free(map);
        if (!found)
            fail("no key for a keysym");
        return found;
    }

    void fake(uint8_t type, uint8_t detail, int x = 0, int y = 0)
    {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, int16_t(x),
                            int16_t(y), 0);
    }

    void pointerTo(int x, int y) { fake(XCB_MOTION_NOTIFY, 0, originX_ + x, originY_ + y); }

    void send(const std::string &steps)
    {
        std::istringstream in(steps);
        std::string step;
        while (in >> step) {
            std::vector<std::string> part;
            std::istringstream fields(step);
            for (std::string f; std::getline(fields, f, ':');)
                part.push_back(f);
            if (part[0] == "click" && part.size() == 3) {
                pointerTo(std::stoi(part[1]), std::stoi(part[2]));
                fake(XCB_BUTTON_PRESS, 1);
                fake(XCB_BUTTON_RELEASE, 1);
            } else if (part[0] == "key" && part.size() == 2 && Keysyms.count(part[1])) {
                const xcb_keycode_t code = keycode(Keysyms.at(part[1]));
                fake(XCB_KEY_PRESS, code);
                fake(XCB_KEY_RELEASE, code);
            } else if (part[0] == "wheel" && part.size() == 4) {
                pointerTo(std::stoi(part[2]), std::stoi(part[3]));
                const uint8_t button = part[1] == "up" ? 4 : 5;
                fake(XCB_BUTTON_PRESS, button);
                fake(XCB_BUTTON_RELEASE, button);
            } else if (part[0] == "pause" && part.size() == 2) {
                xcb_flush(connection_);
                std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(part[1])));
            } else {
                fail("unknown step " + step);
            }
        }
        xcb_flush(connection_);
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    int originX_ = 0, originY_ = 0;
    bool found_ = false;
};

Rect parseRect(const std::string &text)
{
    Rect r;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) != 4) {
        std::fprintf(stderr, "interaction_frame: REGION is X,Y,W,H\n");
        std::exit(2);
    }
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: interaction_frame ROUNDS REGION ACTION RESET DISPLAY...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const Rect region = parseRect(argv[2]);
    const std::string action = argv[3];
    const std::string reset = argv[4];
    std::vector<std::unique_ptr<Display>> displays;
    for (int i = 5; i < argc; ++i)
        displays.push_back(std::make_unique<Display>(argv[i]));
    const std::size_t count = displays.size();
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::pair<double, double>> times(count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = round % 2 ? count - 1 - k : k;
            times[i] = displays[i]->run(action, region);
            displays[i]->run(reset, region, SettleAtMost);
        }
        for (const auto &[first, last] : times)
            std::printf("%.2f %.2f ", first, last);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
