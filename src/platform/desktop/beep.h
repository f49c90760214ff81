#pragma once
// A short tone through SDL audio. Opening no device means a silent game.
//
// Everything about sound happens on a thread of the beeper's own: starting
// SDL's audio, opening the device, playing and closing it. Each can wait
// on a sound server for as long as that server does not answer, and none
// may hold up the window, a frame or the game's end. Between beeps the
// device is closed and that thread, like SDL's audio thread, sleeps.

#include <chrono>
#include <memory>
#include <thread>

namespace pompel {

class Beeper {
public:
    // Starts the beeper's thread, which starts SDL's audio. After the main
    // thread has started the SDL subsystems it needs.
    Beeper();
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    // Asks for the tone and returns at once.
    void beep();
    // Asks the beeper's thread to close the device and SDL's audio, and
    // waits for it at most `within`. True when it has ended: SDL may then
    // be shut down. Beeps after it are silent.
    bool stop(std::chrono::milliseconds within);

private:
    struct Line;  // what the beeper's thread shares with the game's
    static void keep(const std::shared_ptr<Line>& line);

    std::shared_ptr<Line> line_;
    std::thread thread_;
};

}  // namespace pompel
