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

    // Queues the tone and returns at once.
    void beep();
    // Pauses the device once the tone has played, so that no audio thread
    // runs while the game is quiet.
    void settle();
    bool has_device() const { return device_ != 0; }

private:
    std::uint32_t device_ = 0;
    bool playing_ = false;
    std::vector<std::int16_t> tone_;
};

}  // namespace pompel
