// The floor: the least a program can do and still be this game on the
// desktop, for the benchmark to hold the game against. It does what the
// game cannot leave out and nothing more:
//   - a 256 x 424 window, presented through the window surface with the
//     game's hints, showing a 256 x 424 image that changes every frame;
//   - one pointer query a frame, as the game reads the handle, with the
//     pointer's motion deselected as the game deselects it;
//   - the game's frame rule: a frame ends once more than 66 ms have passed
//     by the millisecond tick, waiting in SDL_WaitEventTimeout and sleeping
//     the last 2 ms precisely to just past the tick.
//
// It sends the whole picture every frame, where the game sends only the
// rows that changed: at a larger scale that costs it more than the game.
//
//   pompel-floor-desktop [REPORT_FD [SCALE]]
//
// With REPORT_FD, the start of each frame is written there as the
// benchmark's copy of the game reports it: "<ns of the steady clock>
// <tick> <frames left>". With SCALE, the window is that many times as wide
// and tall, and the image is stretched onto it as the game stretches its
// own. The window carries the game's caption, so that the benchmark finds
// it as it finds the game's. It runs until closed.

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/desktop/x11/x11_pointer.h"

namespace {

constexpr int width = 256;
constexpr int height = 424;
constexpr std::uint32_t frame_ms = 66;
constexpr std::uint32_t precise_ms = 2;  // the last of each wait, slept precisely
constexpr int shift_frames = 900;

constexpr std::int64_t ns_per_ms = 1000000;

std::int64_t monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 * ns_per_ms + now.tv_nsec;
}

std::uint32_t tick() { return static_cast<std::uint32_t>(monotonic_ns() / ns_per_ms); }

// Sleeps to 0.2 ms past the tick `ms` ticks from now.
void sleep_past_tick(std::uint32_t ms) {
    const std::int64_t due = (monotonic_ns() / ns_per_ms + ms) * ns_per_ms + 200000;
    const timespec until{static_cast<time_t>(due / (1000 * ns_per_ms)), static_cast<long>(due % (1000 * ns_per_ms))};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

// Shows the image: the whole of it, every time, stretched to the window.
void present(SDL_Window* window, SDL_Surface* image) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (screen->w == image->w && screen->h == image->h) {
        SDL_BlitSurface(image, nullptr, screen, nullptr);
    } else {
        SDL_BlitScaled(image, nullptr, screen, nullptr);
    }
    SDL_UpdateWindowSurface(window);
}

// Waits until more than frame_ms have passed since `start`, showing the
// image again when the window is exposed, as a window must; false once the
// window is closed.
bool wait_for_frame_end(std::uint32_t start, SDL_Window* window, SDL_Surface* image) {
    for (;;) {
        const std::uint32_t passed = tick() - start;
        if (passed > frame_ms) return true;
        const std::uint32_t left = frame_ms - passed + 1;
        SDL_Event event;
        bool pending = false;
        if (left <= precise_ms) {
            sleep_past_tick(left);
            pending = SDL_PollEvent(&event);
        } else {
            pending = SDL_WaitEventTimeout(&event, static_cast<int>(left - precise_ms));
        }
        for (; pending; pending = SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) present(window, image);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int report_fd = argc >= 2 ? std::stoi(argv[1]) : -1;
    const int scale = argc >= 3 ? std::stoi(argv[2]) : 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "pompel-floor-desktop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("ぽこりん　ぺたらん", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width * scale, height * scale, 0);
    if (!window) {
        std::fprintf(stderr, "pompel-floor-desktop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    pompel::x11_stop_pointer_motion(window);
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_GetWindowSurface(window)->format->format);
    const Uint32 blue = SDL_MapRGB(image->format, 0, 0, 255);
    const Uint32 white = SDL_MapRGB(image->format, 255, 255, 255);

    for (int frame = 0;; ++frame) {
        const std::uint32_t start = tick();
        const auto started = std::chrono::steady_clock::now();
        // Read as the game reads its handle; where it is does not matter here.
        (void)pompel::x11_pointer_client_y(window);
        // A picture that changes every frame: a white row moving down the blue.
        SDL_FillRect(image, nullptr, blue);
        const SDL_Rect row{0, frame % height, width, 1};
        SDL_FillRect(image, &row, white);
        present(window, image);
        if (report_fd >= 0) {
            char line[96];
            const long long ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
            const int frames_left = shift_frames - 1 - frame % shift_frames;
            const int n = std::snprintf(line, sizeof line, "%lld %u %d\n", ns, start, frames_left);
            if (n > 0 && write(report_fd, line, static_cast<std::size_t>(n)) != n) break;
        }
        if (!wait_for_frame_end(start, window, image)) break;
    }
    SDL_FreeSurface(image);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
