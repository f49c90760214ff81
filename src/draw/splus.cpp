#include "draw/splus.h"

#include <algorithm>
#include <string>

namespace pompel {

std::u16string decimal(long long value) {
    const std::string ascii = std::to_string(value);
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string splus(std::u16string_view pad, std::int16_t value, std::int32_t width) {
    if (width < 1) return {};
    const auto field = static_cast<std::size_t>(std::min(width, max_field_width));
    const std::u16string digits = decimal(value);
    if (digits.size() >= field) return digits.substr(digits.size() - field);
    const char16_t fill = pad.empty() ? u' ' : pad.front();
    return std::u16string(field - digits.size(), fill) + digits;
}

}  // namespace pompel
