#pragma once
// The desktop platform with a stopwatch on it: it forwards every call to
// DesktopPlatform and remembers when each tick was read, so that the moment
// each frame began is known to the microsecond, not just to the game's
// millisecond tick.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/desktop/desktop_platform.h"
#include "shift/shift_observer.h"

namespace pompel::bench {

class RecordingPlatform final : public Platform, public ShiftObserver {
public:
    // Each drawn frame is reported on `report_fd` as one line:
    // "<start, ns of the steady clock> <start tick> <frames left>".
    RecordingPlatform(DesktopPlatform& desktop, int report_fd) : desktop_(desktop), report_fd_(report_fd) {}

    Surface& surface() override { return desktop_.surface(); }
    void set_event_sink(EventSink& sink) override { desktop_.set_event_sink(sink); }
    void set_caption(const std::string& utf8) override { desktop_.set_caption(utf8); }
    void set_client_size(int width, int height) override { desktop_.set_client_size(width, height); }
    void show() override { desktop_.show(); }
    std::uint32_t tick() override {
        const std::uint32_t t = desktop_.tick();
        reads_.push_back({t, std::chrono::steady_clock::now()});
        return t;
    }
    bool poll_key(PolledKey key) override { return desktop_.poll_key(key); }
    double pointer_client_y() override { return desktop_.pointer_client_y(); }
    void dispatch(std::uint32_t timeout_ms) override { desktop_.dispatch(timeout_ms); }
    void beep() override { desktop_.beep(); }
    void randomize() override { desktop_.randomize(); }
    float next_random() override { return desktop_.next_random(); }
    void close_window() override { desktop_.close_window(); }
    [[noreturn]] void terminate() override { desktop_.terminate(); }

    // The frame began at the first reading of its start tick since the last
    // frame: the wait that ended the frame before returns on that same
    // reading or a microsecond earlier, so either marks the start.
    void frame_drawn(const ShiftVars& vars) override {
        for (const Reading& r : reads_) {
            if (r.tick != vars.frame_start) continue;
            char line[96];
            const long long ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(r.at.time_since_epoch()).count();
            const int n = std::snprintf(line, sizeof line, "%lld %u %d\n", ns, vars.frame_start, vars.frames_left);
            // A short write would only lose a figure; the game goes on.
            if (n > 0 && write(report_fd_, line, static_cast<std::size_t>(n)) != n) report_fd_ = -1;
            break;
        }
        reads_.clear();
    }

private:
    struct Reading {
        std::uint32_t tick;
        std::chrono::steady_clock::time_point at;
    };
    DesktopPlatform& desktop_;
    int report_fd_;
    std::vector<Reading> reads_;  // since the last drawn frame
};

}  // namespace pompel::bench
