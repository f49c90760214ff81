#include "markup_input.h"

#include <array>
#include <limits>
#include <vector>

namespace pompel::fuzz {

namespace {

// Signed decimal numbers anywhere in the line, each saturated to 64 bits;
// whatever lies between them is a separator.
std::vector<long long> numbers_in(std::string_view line) {
    std::vector<long long> found;
    std::size_t i = 0;
    while (i < line.size()) {
        const bool minus = line[i] == '-' && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9';
        if (!minus && (line[i] < '0' || line[i] > '9')) {
            ++i;
            continue;
        }
        if (minus) ++i;
        long long value = 0;
        constexpr long long most = std::numeric_limits<long long>::max();
        for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
            const int digit = line[i] - '0';
            value = value > (most - digit) / 10 ? most : value * 10 + digit;
        }
        found.push_back(minus ? -value : value);
    }
    return found;
}

// Wraps like a cast of the low bits, so any bit pattern can be reached.
template <typename T>
T wrapped(long long value) {
    return static_cast<T>(value);
}

std::string_view take_line(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return line;
}

}  // namespace

std::u16string decode_utf8(std::string_view bytes) {
    std::u16string out;
    std::size_t i = 0;
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    auto continuation = [&](std::size_t at) { return at < bytes.size() && (byte(at) & 0xC0) == 0x80; };
    while (i < bytes.size()) {
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07u;
        }
        bool valid = length > 0;
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = continuation(i + k);
            if (valid) c = (c << 6) | (byte(i + k) & 0x3Fu);
        }
        if (!valid || c > 0x10FFFF) {
            out += static_cast<char16_t>(0xDC00 + lead);
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

MarkupInput read_markup_input(std::string_view bytes) {
    MarkupInput in;
    const std::vector<long long> n = numbers_in(take_line(bytes));
    auto set = [&](std::size_t index, auto& field) {
        if (index < n.size()) field = wrapped<std::remove_reference_t<decltype(field)>>(n[index]);
    };
    set(0, in.pen_x);
    set(1, in.pen_y);
    set(2, in.font_size);
    set(3, in.style);
    set(4, in.red);
    set(5, in.green);
    set(6, in.blue);
    if (n.size() > 7) in.pad = wrapped<char16_t>(n[7]);
    set(8, in.value);
    set(9, in.width);
    in.markup = std::string(take_line(bytes));
    in.text = decode_utf8(bytes);
    return in;
}

}  // namespace pompel::fuzz
