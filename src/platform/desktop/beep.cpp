#include "platform/desktop/beep.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/desktop/beep_keeper.h"
#include "platform/desktop/sdl_subsystems.h"
#include "platform/desktop/sdl_tone_device.h"

namespace pompel {

namespace {

// The device stays open this long from the start of the last tone: the
// tone and its tail, and the device's buffers with room to spare. Opening
// and closing again costs the process about 0.6 ms of CPU here (2 ms on
// PulseAudio); each second the device stays open costs 1.6 ms (8 on
// PulseAudio), so even with hand-backs a second apart it closes between.
constexpr std::int64_t open_for_ms = 300;

// A thread stuck in a sound server is given this long when the game ends.
constexpr std::chrono::milliseconds destroy_wait(200);

using Clock = std::chrono::steady_clock;

std::int64_t now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

// Owned jointly, so that a thread stuck in a sound server past the game's
// end never touches what the game has freed.
struct Beeper::Line {
    SdlToneDevice device;
    BeepKeeper keeper{device, open_for_ms};
    std::mutex mutex;
    std::condition_variable changed;  // a beep asked for, stopping, or ended
    bool asked = false;               // a beep waits for the thread
    bool stopping = false;
    bool ended = false;  // the thread is done with SDL
};

// The beeper's thread: starts the audio, plays what is asked, closes the
// device when the keeper says, and otherwise sleeps, without a deadline
// while it is closed.
void Beeper::keep(const std::shared_ptr<Line>& line) {
    line->device.start();
    std::unique_lock lock(line->mutex);
    while (!line->stopping) {
        if (line->asked) {
            line->asked = false;
            lock.unlock();
            line->keeper.beep(now_ms());
            lock.lock();
            continue;
        }
        lock.unlock();
        const std::optional<std::int64_t> next = line->keeper.rest(now_ms());
        lock.lock();
        if (line->asked || line->stopping) continue;
        if (next) {
            line->changed.wait_until(lock, Clock::time_point(std::chrono::milliseconds(*next)));
        } else {
            line->changed.wait(lock);
        }
    }
    lock.unlock();
    line->keeper.close();
    line->device.shut();
    end_sdl_thread();
    lock.lock();
    line->ended = true;
    line->changed.notify_all();
}

Beeper::Beeper() : line_(std::make_shared<Line>()) {
    thread_ = std::thread([line = line_] { keep(line); });
}

Beeper::~Beeper() {
    if (!stop(destroy_wait) && thread_.joinable()) thread_.detach();
}

void Beeper::beep() {
    {
        const std::lock_guard lock(line_->mutex);
        if (line_->stopping) return;
        line_->asked = true;
    }
    line_->changed.notify_all();
}

bool Beeper::stop(std::chrono::milliseconds within) {
    std::unique_lock lock(line_->mutex);
    line_->stopping = true;
    line_->changed.notify_all();
    if (!line_->changed.wait_for(lock, within, [this] { return line_->ended; })) return false;
    lock.unlock();
    if (thread_.joinable()) thread_.join();
    return true;
}

}  // namespace pompel
