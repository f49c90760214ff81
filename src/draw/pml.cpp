#include "draw/pml.h"

#include <array>
#include <cstdint>
#include <limits>

#include "image/glyph_source.h"

namespace pompel {

namespace {

constexpr std::size_t slot_count = 3;

struct Command {
    char letter = 0;                           // 0 while no command is pending
    std::array<std::int32_t, slot_count> slot{};  // its numbers, 0 when missing
};

char lower_ascii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool is_command_letter(char ch) {
    return ch == 'p' || ch == 'm' || ch == 'c' || ch == 's' || ch == 'd' || ch == 'e';
}

// Colour components above 255 are taken as 255.
std::uint8_t component(std::int32_t value) {
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

void execute(Surface& surface, const Command& command, std::u16string_view text) {
    const auto& n = command.slot;
    switch (command.letter) {
        case 'p': {
            const std::size_t start = n[0] == 0 ? 1 : static_cast<std::size_t>(n[0]);
            if (start > text.size()) {
                surface.Print(u"");
                break;
            }
            const std::size_t rest = text.size() - (start - 1);
            const std::size_t length = n[1] == 0 ? rest : std::min(rest, static_cast<std::size_t>(n[1]));
            surface.Print(text.substr(start - 1, length));
            break;
        }
        case 'm':
            surface.CurrentX = n[0];
            surface.CurrentY = n[1];
            break;
        case 'c':
            surface.ForeColor = Colour{component(n[0]), component(n[1]), component(n[2])};
            break;
        case 's':
            // A size of 0 is kept as given; the surface draws any size below
            // its smallest at that smallest size, 1 pt.
            surface.FontSize = n[0];
            break;
        case 'd':
            surface.FontBold = (n[0] & style_bold) != 0;
            surface.FontItalic = (n[0] & style_italic) != 0;
            surface.FontStrikethru = (n[0] & style_strikethru) != 0;
            surface.FontUnderline = (n[0] & style_underline) != 0;
            break;
        default:  // 'e', or nothing pending yet
            break;
    }
}

}  // namespace

void pml(Surface& surface, std::string_view markup, std::u16string_view text) {
    Command pending;
    // The number being read: 1 to 3 for the slots, 4 once a command has had
    // its three. Digits beyond the third number are dropped, so a fourth
    // number changes nothing and cannot reach past the slots.
    std::size_t current = 1;

    auto feed = [&](char raw) {
        const char ch = lower_ascii(raw);
        if (is_command_letter(ch)) {
            execute(surface, pending, text);
            pending = Command{ch, {}};
            current = 1;
        } else if (ch >= '0' && ch <= '9') {
            if (current > slot_count) return;
            // A number too long for 32 bits stays at the largest value
            // instead of overflowing.
            std::int32_t& value = pending.slot[current - 1];
            const std::int32_t digit = ch - '0';
            constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
            value = value > (most - digit) / 10 ? most : value * 10 + digit;
        } else if (ch == ',') {
            if (current <= slot_count) ++current;
        }
        // anything else is skipped
    };

    for (char ch : markup) feed(ch);
    feed('e');  // closes the string, so the last command takes effect
}

}  // namespace pompel
