#pragma once
// ALSA writes a line to stderr for each thing it looks for and misses,
// a sound card above all. A machine without sound is normal for this game,
// which then plays silently, so those lines are not for the player. They
// are silenced through ALSA's own handler, never by pointing the process's
// stderr elsewhere: the game's other threads may have a last word to say.

namespace pompel {

// Before SDL's audio starts. Where ALSA is missing there is nothing to do.
void silence_audio_library_messages();

}  // namespace pompel
