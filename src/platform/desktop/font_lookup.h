#pragma once
// Finds the file of a fixed-pitch Japanese face through fontconfig.

#include <optional>
#include <string>
#include <string_view>

namespace pompel {

struct FontLookup {
    std::optional<std::string> path;  // the face's file, when one fits
    std::string matched_family;       // what fontconfig offered, for messages
};

// Asks fontconfig for the family as a Japanese fixed-pitch face, and accepts
// the match only if it has a glyph for every character of must_cover.
FontLookup find_font(const std::string& family, std::u16string_view must_cover);

// The Debian package that provides the face the game is drawn for.
inline constexpr std::string_view font_package = "fonts-ipafont-gothic";

}  // namespace pompel
