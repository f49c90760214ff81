#pragma once
// Whether a face that opens can draw the game. A damaged font file can
// still open, and fontconfig's cached character set can still say that it
// has every character; its glyphs then come out empty, or each as the box
// the face draws for a character it lacks.

#include <optional>
#include <string_view>

#include "image/glyph_source.h"

namespace pompel {

// A kana, a kanji and a digit: characters of every kind the screens show.
inline constexpr std::u16string_view face_samples = u"ぽ開0";

// The first of `samples` whose glyph has no ink, or is the picture the face
// gives a character that no face has; empty when every one draws.
std::optional<char16_t> first_undrawn(GlyphSource& glyphs, std::u16string_view samples = face_samples);

}  // namespace pompel
