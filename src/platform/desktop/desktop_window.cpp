#include "platform/desktop/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/changed_rows.h"
#include "platform/pointer_rows.h"
#include "platform/desktop/desktop_scale.h"
#include "platform/desktop/window_placement.h"
#include "image/window_icon.h"
#include "platform/desktop/x11/x11_pointer.h"
#include "platform/desktop/x11/x11_resources.h"
#include "platform/desktop/x11/x11_window_hints.h"

namespace pompel {

namespace {

// The video drivers that give a window surface of their own. Everywhere
// else (Wayland above all) SDL makes one through GL, the only way there.
constexpr const char* drivers_with_own_surface[] = {"x11", "offscreen", "dummy"};

// The fewest bits a pixel of the screen may have: 15 and 16 bits show the
// palette's colours near enough.
constexpr int min_bits_per_pixel = 15;

bool has_own_surface(const char* driver) {
    return driver && std::any_of(std::begin(drivers_with_own_surface), std::end(drivers_with_own_surface),
                                 [&](const char* d) { return SDL_strcmp(d, driver) == 0; });
}

}  // namespace

DesktopWindow::DesktopWindow(std::optional<int> scale) : scale_(scale.value_or(1)), place_{0, 0, scale_} {
    // Leave other programs' windows alone when ours loses the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!video_.up()) throw StartupError(SDL_GetError());
    // With no display SDL falls back to drawing off screen, and the game would
    // run where nobody can see or stop it. Take that only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) throw StartupError{};
    // Present through the driver's own surface where it has one, X11's
    // plain shared memory: the GL path would load a whole graphics stack to
    // copy one small image. SDL reads this when it makes the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, has_own_surface(driver) ? "0" : "1");
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Surface::width * scale_,
                               Surface::height * scale_, SDL_WINDOW_HIDDEN);
    if (!window_) throw StartupError(SDL_GetError());
    // A window the game cannot draw on would stay blank without a word, and
    // on a screen of a palette's few colours, for which SDL names no pixel
    // format, every pixel would come out as the palette's first. Asked
    // once, here: later a surface may be missing for a moment while the
    // window changes, and the next frame draws again.
    const Uint32 format = SDL_GetWindowPixelFormat(window_);
    const int depth = x11_depth(window_).value_or(static_cast<int>(SDL_BITSPERPIXEL(format)));
    const bool too_few_colours = depth > 0 && (depth < min_bits_per_pixel || SDL_ISPIXELFORMAT_INDEXED(format));
    if (too_few_colours || !SDL_GetWindowSurface(window_)) {
        StartupError error(SDL_GetError(), StartupError::Kind::no_surface);
        error.video_driver = driver ? driver : "";
        if (too_few_colours) {
            error.kind = StartupError::Kind::screen_depth;
            error.screen_depth = depth;
        }
        SDL_DestroyWindow(window_);
        throw error;
    }
    // The desktop's resources and screen are known only once a window is
    // open on it.
    if (!scale) {
        scale_ = scale_from_the_desktop();
        place_.scale = scale_;
        SDL_SetWindowSize(window_, Surface::width * scale_, Surface::height * scale_);
    }
    place();
    // Keys arrive as plain key events, never through an input method.
    SDL_StopTextInput();
    // The handle reads the pointer when a frame asks; motion events would
    // only wake the game between frames for nothing.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    x11_stop_pointer_motion(window_);
    x11_fixed_frame(window_);

    std::vector<std::uint32_t> icon = icon_pixels();
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), icon_size, icon_size, 32,
                                                            icon_size * 4, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_SetWindowIcon(window_, s);
        SDL_FreeSurface(s);
    }
}

DesktopWindow::~DesktopWindow() {
    if (image_) SDL_FreeSurface(image_);
    if (window_) SDL_DestroyWindow(window_);
}

void DesktopWindow::set_caption(const std::string& utf8) { SDL_SetWindowTitle(window_, utf8.c_str()); }

void DesktopWindow::set_client_size(int width, int height) {
    SDL_SetWindowSize(window_, width * scale_, height * scale_);
    place();
}

void DesktopWindow::place() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable{};
    FrameSizes frame;
    // Unknown before a window manager has framed the window: none yet.
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
    const std::optional<ClientOrigin> origin =
        SDL_GetDisplayUsableBounds(display, &usable) == 0
            ? client_origin({usable.x, usable.y, usable.w, usable.h}, width, height, frame)
            : std::nullopt;
    if (origin) {
        SDL_SetWindowPosition(window_, origin->x, origin->y);
    } else {
        const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_MASK | static_cast<unsigned>(display));
        SDL_SetWindowPosition(window_, centred, centred);
    }
}

void DesktopWindow::show() { SDL_ShowWindow(window_); }

void DesktopWindow::toggle_full_screen() {
    // The desktop's own mode: no change of the screen's resolution. The
    // window surface SDL makes for the new size is presented to whole.
    if (SDL_SetWindowFullscreen(window_, full_screen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
        full_screen_ = !full_screen_;
}

std::uint32_t DesktopWindow::id() const { return SDL_GetWindowID(window_); }

void DesktopWindow::present(const Surface& surface, bool force) {
    if (force) schedule_.lost();
    if (!schedule_.due(surface)) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    if (!image_) {
        // The image never moves, so one wrapper serves for the whole run.
        // Its pixels are 0xFFRRGGBB, the same colours read with or without
        // the alpha byte: described in the window's own format where that is
        // one of the two, the blit is a plain copy (and the scaled one SDL's
        // fast stretch) instead of a conversion of every pixel.
        const Uint32 screen_format = screen->format->format;
        const Uint32 format = screen_format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                      : SDL_PIXELFORMAT_ARGB8888;
        image_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(surface.pixels()),
                                                    Surface::width, Surface::height, 32, Surface::width * 4,
                                                    format);
        if (!image_) return;
        SDL_SetSurfaceBlendMode(image_, SDL_BLENDMODE_NONE);
    }
    // Pixel for pixel and in the image's own format, the window surface
    // holds just what was shown last: the image is compared with it and
    // copied onto it directly. Otherwise a copy of our own is kept to
    // compare with, and what changed is blitted.
    const PicturePlace place = full_screen_ ? full_screen_place(screen->w, screen->h) : PicturePlace{0, 0, scale_};
    const bool direct = holds_image_as_is(screen, place);
    if (!direct && shown_.empty()) shown_.resize(std::size_t{Surface::width} * Surface::height);
    std::uint32_t* shown = direct ? static_cast<std::uint32_t*>(screen->pixels) : shown_.data();
    // A window surface SDL has made anew holds nothing yet.
    const bool whole = schedule_.whole() || screen != screen_ || direct != direct_ || place != place_;
    screen_ = screen;
    direct_ = direct;
    place_ = place;
    const std::uint32_t* pixels = surface.pixels();
    std::vector<RowBand> bands;
    if (whole) {
        std::copy(pixels, pixels + std::size_t{Surface::width} * Surface::height, shown);
        bands.push_back({0, Surface::height});
    } else {
        bands = copy_changed_rows({pixels, &surface.ink()}, shown, shown_ink_, Surface::width, Surface::height);
    }
    // A window manager that ignores the size hints can make the window
    // smaller than the picture. The blits clip themselves, but SDL sends an
    // update of rows below the window as a negative height, which the X
    // server refuses and Xlib ends the process for: only what lies on the
    // window surface is sent.
    const SDL_Rect on_screen{0, 0, screen->w, screen->h};
    std::vector<SDL_Rect> sent;
    // Drawn whole onto a surface of its own, the window is black around the
    // picture and sent whole; the bands then need no update of their own.
    const bool sent_whole = whole && !direct;
    if (sent_whole) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        sent.push_back(on_screen);
    }
    for (const RowBand& band : bands) {
        SDL_Rect source{0, band.top, Surface::width, band.bottom - band.top};
        SDL_Rect target{place.left, place.top + band.top * place.scale, Surface::width * place.scale,
                        (band.bottom - band.top) * place.scale};
        SDL_Rect update{};
        if (!SDL_IntersectRect(&target, &on_screen, &update)) continue;
        if (!sent_whole) sent.push_back(update);
        if (direct) continue;
        if (place.scale == 1) {
            SDL_BlitSurface(image_, &source, screen, &target);
        } else {
            SDL_BlitScaled(image_, &source, screen, &target);
        }
    }
    // A picture drawn again unchanged sends nothing at all.
    if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
    // The rows not copied were equal already: what was shown is the image.
    shown_ink_ = surface.ink();
    schedule_.presented(surface);
}

bool DesktopWindow::holds_image_as_is(const SDL_Surface* screen, PicturePlace place) const {
    return place == PicturePlace{0, 0, 1} && screen->w == Surface::width && screen->h == Surface::height &&
           screen->pitch == Surface::width * 4 && screen->format->format == image_->format->format &&
           !SDL_MUSTLOCK(screen);
}

int DesktopWindow::scale_from_the_desktop() const {
    const int wanted = desktop_scale(SDL_getenv("GDK_SCALE"), x11_xft_dpi(window_));
    SDL_Rect usable{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
    return fitting_scale(wanted, usable.w, usable.h);
}

double DesktopWindow::pointer_y() const {
    int y = 0;
    if (auto x11 = x11_pointer_client_y(window_)) {
        y = *x11;
    } else {
        // Without X11 no global position exists; the last one over our
        // window is the best there is.
        SDL_GetMouseState(nullptr, &y);
    }
    // Measured from the picture's top edge, where it was last shown.
    return picture_row_of(y - place_.top, place_.scale);
}

}  // namespace pompel
