#pragma once
// A short tone through SDL audio. Opening no device means a silent game.

#include <cstdint>
#include <vector>

namespace pompel {

class Beeper {
public:
    Beeper();  // after the video subsystem; never fails, at worst is silent
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    // Queues the tone and returns at once. The device is opened on the
    // first beep after a rest; if it cannot be, the game stays silent.
    void beep();
    // Pauses the device once the tone has played.
    void settle();
    // Closes the device while the game waits for the player: even paused,
    // an open device keeps an audio thread waking many times a second.
    void rest();

private:
    bool open_device();

    bool silent_ = false;  // no audio here: never try again
    std::uint32_t device_ = 0;
    bool playing_ = false;
    std::vector<std::int16_t> tone_;
};

}  // namespace pompel
