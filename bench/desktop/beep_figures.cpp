#include "beep_figures.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/desktop/sdl_tone_device.h"
#include "polling.h"

namespace pompel::bench {

namespace {

using e2e::Clock;
using e2e::elapsed_ms;
using e2e::milliseconds;

// How long the beeper keeps the device open from the start of a tone.
constexpr milliseconds open_for(300);

void print_row(const char* what, std::vector<double> v, const char* target) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    std::printf("  %-38s median %6.2f ms, longest %6.2f   %s\n", what, v[v.size() / 2], v.back(), target);
}

}  // namespace

BeepFigures measure_beeps(int beeps) {
    BeepFigures f;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return f;
    {
        SdlToneDevice device;
        for (int i = 0; i < beeps; ++i) {
            const Clock::time_point asked = Clock::now();
            if (!device.open()) break;
            f.open_ms.push_back(elapsed_ms(asked));
            device.play();
            const std::uint32_t whole = device.queued_bytes();
            e2e::poll_until([&] { return device.queued_bytes() < whole; }, milliseconds(3000), milliseconds(0));
            f.first_sound_ms.push_back(elapsed_ms(asked));
            // Closed as the beeper closes it: once its time is up and the tone has played.
            e2e::poll_until([&] { return !device.sounding(); }, milliseconds(5000), milliseconds(1));
            std::this_thread::sleep_until(asked + open_for);
            const Clock::time_point closing = Clock::now();
            device.close();
            f.close_ms.push_back(elapsed_ms(closing));
        }
        if (!f.open_ms.empty()) f.driver = SDL_GetCurrentAudioDriver();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return f;
}

void print_beep_figures(const BeepFigures& f) {
    if (f.driver.empty()) {
        std::printf("  the beep: no audio device\n");
        return;
    }
    std::printf("  the beep, through SDL's %s driver, %zu beeps, the device closed between them\n", f.driver.c_str(),
                f.open_ms.size());
    print_row("opening the device", f.open_ms, "on the beeper's thread");
    print_row("beep to the first of its tone taken", f.first_sound_ms, "within a frame, < 67 ms");
    const auto late = std::count_if(f.first_sound_ms.begin(), f.first_sound_ms.end(), [](double ms) { return ms >= 67; });
    std::printf("  %-38s %ld of %zu\n", "later than a frame", static_cast<long>(late), f.first_sound_ms.size());
    print_row("closing the device", f.close_ms, "on the beeper's thread");
}

}  // namespace pompel::bench
