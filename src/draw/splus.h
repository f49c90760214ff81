#pragma once
// Numbers right-justified in fixed-width text fields.

#include <cstdint>
#include <string>
#include <string_view>

namespace pompel {

// The value in a field of `width` characters, padded on the left with the
// first character of `pad`; a value wider than the field loses its leading
// characters ("150" in 2 gives "50"). An empty pad pads with spaces, a width
// below 1 gives an empty text, and widths are capped at max_field_width.
std::u16string splus(std::u16string_view pad, std::int16_t value, std::int32_t width);

inline constexpr std::int32_t max_field_width = 4096;

// The decimal form of a number, as UTF-16 text.
std::u16string decimal(long long value);

}  // namespace pompel
