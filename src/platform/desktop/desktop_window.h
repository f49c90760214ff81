#pragma once
// The SDL window that shows the retained image, pixel for pixel or scaled
// up by a whole number with nearest-neighbour sampling.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "image/surface.h"
#include "platform/desktop/desktop_scale.h"
#include "platform/desktop/sdl_video.h"
#include "platform/present_schedule.h"

struct SDL_Window;
struct SDL_Surface;

namespace pompel {

class DesktopWindow {
public:
    // Opens the video subsystem and a hidden window, `scale` screen pixels
    // an image pixel, or, without one, as the desktop scales
    // (desktop_scale.h). Throws StartupError when no window can be opened.
    explicit DesktopWindow(std::optional<int> scale);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    void set_caption(const std::string& utf8);
    void set_client_size(int width, int height);  // in image pixels
    void show();
    // Into full screen, the picture as large as it fits, centred on black,
    // or back to the window of the size it had.
    void toggle_full_screen();

    // Copies the rows of the image that changed since the last copy to the
    // screen, or the whole image when forced (after the window was exposed).
    void present(const Surface& surface, bool force);
    // The image row the pointer is over (negative above the client area).
    double pointer_y() const;
    std::uint32_t id() const;
    SDL_Window* handle() const { return window_; }

private:
    // Centres the window on its screen, or puts it where its top stays on
    // a screen too small for it.
    void place();
    // Whether the window surface shows the image pixel for pixel, with the
    // same values in the same layout, at `place`.
    bool holds_image_as_is(const SDL_Surface* screen, PicturePlace place) const;
    // The scale the desktop asks for, as far as the screen holds it.
    int scale_from_the_desktop() const;

    SdlVideo video_;  // first: up before the window, down after it
    SDL_Window* window_ = nullptr;
    SDL_Surface* image_ = nullptr;  // the retained pixels, wrapped without a copy
    SDL_Surface* screen_ = nullptr;  // the window surface last presented to
    bool direct_ = false;            // whether it was presented to directly
    // The image as last presented, to tell which rows changed since, where
    // the window surface cannot tell; empty until needed.
    std::vector<std::uint32_t> shown_;
    InkMap shown_ink_;  // where the image as last presented may differ from its plain colour
    int scale_;                // in the window
    bool full_screen_ = false;
    PicturePlace place_;       // where the picture was last presented
    PresentSchedule schedule_;
};

// Why no window could be opened. The process entry says it in the player's
// language.
struct StartupError {
    enum class Kind : std::uint8_t {
        no_window,     // no display, or SDL could open no window on it
        no_surface,    // a window, but nothing to draw on
        screen_depth,  // a screen of too few colours
    };
    StartupError() = default;
    explicit StartupError(std::string sdl, Kind why = Kind::no_window) : sdl_error(std::move(sdl)), kind(why) {}

    std::string sdl_error;  // SDL's own words; empty when there is no display to open a window on
    Kind kind = Kind::no_window;
    std::string video_driver;  // SDL's, for a window with nothing to draw on
    int screen_depth = 0;      // bits per pixel, for a screen of too few colours
};

}  // namespace pompel
