#pragma once
// When the beep's audio device is open. An open device keeps an audio
// thread waking some 40 times a second, paused or not, for as long as it
// stays open; so the device opens for a beep and closes again once the tone
// has played and a little while has passed with no other. A device that
// would not open is asked again by a beep a few seconds later, so that the
// sound comes back with a sound server that comes back. What the device
// is and what time it is are given, so that the rule can be tried against
// a made-up device and clock.

#include <cstdint>
#include <optional>

namespace pompel {

// What the keeper needs of an audio device.
class ToneDevice {
public:
    virtual ~ToneDevice() = default;
    // False when there is no audio here.
    virtual bool open() = 0;
    // Plays the tone from its start, in place of whatever is still queued.
    virtual void play() = 0;
    // Some of the tone is still queued.
    virtual bool sounding() = 0;
    virtual void close() = 0;
};

class BeepKeeper {
public:
    // The device stays open `open_for_ms` after a tone begins, and past that
    // for as long as the tone still sounds.
    BeepKeeper(ToneDevice& device, std::int64_t open_for_ms) : device_(device), open_for_ms_(open_for_ms) {}

    // A beep at `now_ms`: opens the device if it is closed, and plays. After
    // a device that would not open, the beeps are silent for a while.
    void beep(std::int64_t now_ms) {
        if (!open_) {
            if (silent_until_ && now_ms < *silent_until_) return;
            open_ = device_.open();
            silent_until_.reset();
            if (!open_) {
                silent_until_ = now_ms + retry_after_ms;
                return;
            }
        }
        device_.play();
        close_at_ = now_ms + open_for_ms_;
    }

    // Closes the device once its time is up. Returns when to look again,
    // or nothing when only the next beep has anything to do.
    std::optional<std::int64_t> rest(std::int64_t now_ms) {
        if (!open_) return std::nullopt;
        if (now_ms < close_at_) return close_at_;
        // A device that plays slower than it should is given its time.
        if (device_.sounding()) return now_ms + recheck_ms;
        close();
        return std::nullopt;
    }

    void close() {
        if (open_) device_.close();
        open_ = false;
    }

    bool open() const { return open_; }

private:
    static constexpr std::int64_t recheck_ms = 50;
    // Each failed try costs the beeper's thread a sound server's time-out,
    // or an audio library's search for devices; a few seconds apart, a
    // busy player hears the sound back soon after its server.
    static constexpr std::int64_t retry_after_ms = 3000;

    ToneDevice& device_;
    std::int64_t open_for_ms_;
    bool open_ = false;
    std::optional<std::int64_t> silent_until_;  // after a failed open: when to try again
    std::int64_t close_at_ = 0;
};

}  // namespace pompel
