#pragma once
// The one way in and out of SDL's subsystems. SDL counts each subsystem's
// users without a lock, and the beeper's thread starts and stops the audio
// while the main thread runs: every SDL_InitSubSystem, SDL_QuitSubSystem
// and SDL_Quit of the game goes through here, one at a time.
//
// Starting the audio can wait on a sound server that does not answer, with
// the lock held; so the main thread starts what it needs before the
// beeper's thread starts, and shuts SDL down only once that thread is done.

#include <cstdint>

namespace pompel {

// SDL_InitSubSystem: true when the subsystems are up.
bool start_sdl_subsystems(std::uint32_t flags);
// SDL_QuitSubSystem, for one start of the same subsystems.
void stop_sdl_subsystems(std::uint32_t flags);
// SDL_Quit.
void quit_sdl();
// For a thread of ours that is done with SDL: what SDL keeps for each
// thread (its error text, for one) is freed by SDL only for the threads it
// starts itself.
void end_sdl_thread();

}  // namespace pompel
