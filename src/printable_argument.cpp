#include "printable_argument.h"

#include <array>
#include <cstdint>

namespace pompel {

namespace {

// A character as it lies in UTF-8; `length` 0 for a byte that starts no
// well-formed character.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

std::uint8_t byte_at(std::string_view text, std::size_t at) { return static_cast<std::uint8_t>(text[at]); }

// The well-formed sequences only: no overlong forms, no surrogates, nothing
// past U+10FFFF. The second byte's range depends on the first.
Decoded decode(std::string_view text, std::size_t at) {
    const std::uint8_t lead = byte_at(text, at);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    std::uint8_t second_min = 0x80;
    std::uint8_t second_max = 0xBF;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        if (lead == 0xE0) second_min = 0xA0;
        if (lead == 0xED) second_max = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        if (lead == 0xF0) second_min = 0x90;
        if (lead == 0xF4) second_max = 0x8F;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte_at(text, at + i);
        const bool fits = i == 1 ? next >= second_min && next <= second_max : next >= 0x80 && next <= 0xBF;
        if (!fits) return {};
        code = code << 6 | (next & 0x3Fu);
    }
    return {code, length};
}

struct NamedEscape {
    char32_t code;
    const char* escape;
};
constexpr std::array<NamedEscape, 9> named_escapes{{
    {0x07, "\\a"}, {0x08, "\\b"}, {0x09, "\\t"}, {0x0A, "\\n"}, {0x0B, "\\v"},
    {0x0C, "\\f"}, {0x0D, "\\r"}, {0x1B, "\\e"}, {U'\\', "\\\\"},
}};

const char* named_escape(char32_t c) {
    for (const NamedEscape& e : named_escapes)
        if (e.code == c) return e.escape;
    return nullptr;
}

// Characters that are well formed but act on the line rather than show:
// the C1 controls, the line and paragraph separators, and the marks,
// embeddings, overrides and isolates that turn the text's direction.
bool acts_on_the_line(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// `prefix` and then `value` in `digits` lower-case hex digits.
void append_escape(std::string& out, const char* prefix, char32_t value, int digits) {
    constexpr std::string_view hex = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[(value >> shift) & 0xFu];
}

}  // namespace

std::string printable_argument(std::string_view raw) {
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < raw.size(); ++characters) {
        if (characters == echoed_characters) {
            shown += "…";
            break;
        }
        const Decoded d = decode(raw, at);
        if (d.length == 0) {
            append_escape(shown, "\\x", byte_at(raw, at), 2);
            ++at;
            continue;
        }
        if (const char* escape = named_escape(d.code)) {
            shown += escape;
        } else if (d.code < 0x20 || d.code == 0x7F) {
            append_escape(shown, "\\x", d.code, 2);
        } else if (acts_on_the_line(d.code)) {
            append_escape(shown, "\\u", d.code, 4);
        } else {
            shown.append(raw, at, d.length);
        }
        at += d.length;
    }
    return shown;
}

}  // namespace pompel
