#pragma once
// The beep's sound, the same on every platform: a short sine tone with soft
// edges, so it clicks neither in nor out.

namespace pompel::beep_tone {

inline constexpr double pitch_hz = 880;   // A5
inline constexpr double length_s = 0.1;   // the whole tone, fades included
inline constexpr double fade_s = 0.005;   // linear fade in, and again out
inline constexpr double loudness = 0.25;  // peak amplitude, full scale = 1

}  // namespace pompel::beep_tone
