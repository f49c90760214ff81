#include "platform/desktop/audio_library_messages.h"

#include <dlfcn.h>

#include <atomic>

namespace pompel {

namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silence_audio_library_messages() {
    static std::atomic<bool> done = false;
    if (done.exchange(true)) return;
    // SDL loads ALSA itself, by this name, and finds it loaded already; it
    // stays loaded, with its handler, for the rest of the run.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(say_nothing);
}

}  // namespace pompel
