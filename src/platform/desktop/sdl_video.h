#pragma once
// SDL's video subsystem, up for as long as this lives, with what Xlib
// reads as it starts set first.

namespace pompel {

class SdlVideo {
public:
    // Starts it quietly: each of SDL's video back ends that finds no display
    // says so on stderr, and the game says it once, in its own words. It
    // sets the environment: construct it while no other thread of the game
    // runs.
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // False when it would not start; SDL_GetError says why.
    bool up() const { return up_; }

private:
    bool up_ = false;
};

}  // namespace pompel
