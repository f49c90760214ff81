#pragma once
// The seam's random numbers as the game takes them: uniform, 0 <= r < 1.

#include <cstdint>

namespace pompel {

// The top 24 bits of a 32-bit random draw (std::mt19937's, whose type may be
// wider) as a float below 1: every value a float holds exactly in that
// range, each as likely.
constexpr float unit_float(std::uint_fast32_t bits) {
    return static_cast<float>((bits & 0xFFFFFFFFu) >> 8) / 16777216.0f;
}

}  // namespace pompel
