#include "platform/desktop/beep.h"

#include <SDL.h>

#include <chrono>
#include <optional>

#include "platform/desktop/quiet_stderr.h"

namespace pompel {

namespace {

// The device stays open this long from the start of the last tone: the
// tone and its tail, and the device's buffers with room to spare. Opening
// and closing again costs the process about 0.6 ms of CPU here (2 ms on
// PulseAudio); each second the device stays open costs 1.6 ms (8 on
// PulseAudio), so even with hand-backs a second apart it closes between.
constexpr std::int64_t open_for_ms = 300;

using Clock = std::chrono::steady_clock;

std::int64_t now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

Beeper::Beeper() : keeper_(device_, open_for_ms) {
    // A machine without sound is normal for this game, which then plays
    // silently; ALSA's reports of the missing card are not for the player.
    {
        const QuietStderr quiet;
        audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (audio_) thread_ = std::thread([this] { keep(); });
}

Beeper::~Beeper() {
    stop();
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Beeper::beep() {
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable() || stopping_) return;
        asked_ = true;
    }
    asked_or_stopped_.notify_one();
}

void Beeper::stop() {
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable() || stopping_) return;
        stopping_ = true;
    }
    asked_or_stopped_.notify_one();
    thread_.join();
}

// The beeper's thread: plays what is asked, closes the device when the
// keeper says, and otherwise sleeps, without a deadline while it is closed.
void Beeper::keep() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (asked_) {
            asked_ = false;
            lock.unlock();
            keeper_.beep(now_ms());
            lock.lock();
            continue;
        }
        lock.unlock();
        const std::optional<std::int64_t> next = keeper_.rest(now_ms());
        lock.lock();
        if (asked_ || stopping_) continue;
        if (next) {
            asked_or_stopped_.wait_until(lock, Clock::time_point(std::chrono::milliseconds(*next)));
        } else {
            asked_or_stopped_.wait(lock);
        }
    }
    lock.unlock();
    keeper_.close();
}

}  // namespace pompel
