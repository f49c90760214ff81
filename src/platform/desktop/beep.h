#pragma once
// A short tone through SDL audio. Opening no device means a silent game.
//
// The device is opened, played and closed by a thread of the beeper's own:
// opening it can take a sound server's while, and closing it waits out the
// audio thread's last period (about 60 ms here), either of which would
// hold up a frame. Between beeps the device is closed and that thread,
// like the beeper's, sleeps.

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/desktop/beep_keeper.h"
#include "platform/desktop/sdl_tone_device.h"

namespace pompel {

class Beeper {
public:
    Beeper();  // after the video subsystem; never fails, at worst is silent
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    // Asks for the tone and returns at once.
    void beep();
    // Closes the device and ends the beeper's thread; beeps after it are
    // silent. For ending the process, before SDL itself is shut down.
    void stop();

private:
    void keep();

    bool audio_ = false;  // SDL's audio subsystem started
    SdlToneDevice device_;
    BeepKeeper keeper_;
    std::mutex mutex_;
    std::condition_variable asked_or_stopped_;
    bool asked_ = false;    // a beep waits for the thread
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace pompel
