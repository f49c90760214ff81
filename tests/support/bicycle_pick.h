#pragma once
// The random numbers that make the form's load pick each bicycle frame:
// below 0.5 the town frame, from 0.5 the sporty one. Every game the tests
// load answers its first random number with one of these.

namespace pompel::testing {

inline constexpr float town_frame = 0.25f;    // frame_table_b
inline constexpr float sporty_frame = 0.75f;  // frame_table_a

}  // namespace pompel::testing
