#pragma once
// A platform for running the game without a window: a fake clock that
// moves only when the game waits, key releases and close requests at
// scripted ticks, scripted keys and pointer, and a seeded random source.
// terminate() unwinds to the caller with Terminated instead of ending the
// process.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace pompel::testing {

// Thrown by terminate(); the scripted program has ended.
struct Terminated {};

class ScriptedPlatform final : public Platform {
public:
    explicit ScriptedPlatform(std::uint32_t start_tick = 1000, std::uint32_t seed = 1);

    // --- the script ---
    // A key release delivered by the first dispatch at or after the tick.
    void release_key_at(std::uint32_t tick, std::int32_t key_code);
    // A close request delivered the same way.
    void close_at(std::uint32_t tick);
    // The answers to the polls of X and Z and the pointer, by the index of
    // the poll (0 for the first poll of that key or of the pointer).
    std::function<bool(PolledKey key, int poll_index)> keys = [](PolledKey, int) { return false; };
    std::function<double(int poll_index)> pointer = [](int) { return 383.0; };
    // Random numbers: when set, answered in turn (then the seeded source).
    std::vector<float> random_numbers;
    // Extra milliseconds each tick() reading costs, to model slow frames.
    std::uint32_t tick_cost = 0;

    // --- what happened ---
    int beeps = 0;
    bool window_shown = false;
    bool close_window_called = false;
    std::string caption;
    int client_width = 0;
    int client_height = 0;
    std::vector<std::uint32_t> dispatch_ticks;  // tick at each dispatch call
    int key_polls(PolledKey key) const { return key == PolledKey::grip ? grip_polls_ : hand_back_polls_; }
    int pointer_polls() const { return pointer_polls_; }

    // Dispatches until the script has no more events; a Terminated from the
    // program is caught and reported as true.
    bool run_script();
    std::uint32_t now() const { return now_; }
    void advance(std::uint32_t ms) { now_ += ms; }

    // --- the seam ---
    Surface& surface() override { return surface_; }
    void set_event_sink(EventSink& sink) override { sink_ = &sink; }
    void set_caption(const std::string& utf8) override { caption = utf8; }
    void set_client_size(int width, int height) override {
        client_width = width;
        client_height = height;
    }
    void show() override { window_shown = true; }
    std::uint32_t tick() override;
    bool poll_key(PolledKey key) override;
    double pointer_client_y() override { return pointer(pointer_polls_++); }
    void dispatch(std::uint32_t timeout_ms) override;
    void beep() override { ++beeps; }
    void randomize() override {}
    float next_random() override;
    void close_window() override;
    [[noreturn]] void terminate() override { throw Terminated{}; }

private:
    struct Event {
        std::uint32_t at;       // the tick it falls due at, as tick() reads it (not
                                // counted from the start: due() and the order
                                // subtract start_ so that a wrap keeps them right)
        bool close;             // a close request, else a key release
        std::int32_t key_code;
    };
    bool due(const Event& e) const { return now_ - start_ >= e.at - start_; }

    Surface surface_;
    EventSink* sink_ = nullptr;
    std::uint32_t start_;
    std::uint32_t now_;
    std::vector<Event> events_;  // in the order they fall due
    std::size_t next_event_ = 0;
    int grip_polls_ = 0;
    int hand_back_polls_ = 0;
    int pointer_polls_ = 0;
    std::size_t next_random_ = 0;
    std::mt19937 random_;
};

}  // namespace pompel::testing
