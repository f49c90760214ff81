#include "platform/desktop/sdl_subsystems.h"

#include <SDL.h>

#include <mutex>

namespace pompel {

namespace {

std::mutex& subsystems_mutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

bool start_sdl_subsystems(std::uint32_t flags) {
    const std::lock_guard lock(subsystems_mutex());
    return SDL_InitSubSystem(flags) == 0;
}

void stop_sdl_subsystems(std::uint32_t flags) {
    const std::lock_guard lock(subsystems_mutex());
    SDL_QuitSubSystem(flags);
}

void quit_sdl() {
    const std::lock_guard lock(subsystems_mutex());
    SDL_Quit();
}

void end_sdl_thread() { SDL_TLSCleanup(); }

}  // namespace pompel
