#pragma once
// Every text the game can draw, drawn by the game's own drawing code: each
// screen, each thing a shift frame can show, and each value of every
// number field over the whole range of its variable. What glyphs and texts
// the game needs is read off a surface that has drawn this, so the list
// cannot drift from the layouts.

#include <compare>
#include <string>
#include <vector>

#include "image/surface.h"

namespace pompel::census {

// Draws it all onto the surface, one screen after another, in an order that
// leaves each drawing the text state the game leaves it.
void draw_every_text(Surface& surface);

// A text as the surface prints it: size in points, all four style bits.
struct PrintedText {
    int size_pt = 0;
    int style = 0;
    std::u16string text;
    auto operator<=>(const PrintedText&) const = default;
};

// Every distinct text draw_every_text prints, in ascending order. Listed
// without glyphs, so that no text is composed or painted on the way.
std::vector<PrintedText> every_printed_text();

}  // namespace pompel::census
