#pragma once
// Checks on the retained image shared by the drawing tests: where a colour
// lies, and whether a text was printed where a layout puts it. Texts are
// compared against the same text printed on a scratch surface, so the
// checks hold for whatever glyph shapes the font gives.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "image/surface.h"
#include "support/by_case_name.h"
#include "support/pixel_search.h"

namespace pompel::testing {

// The smallest box around every pixel of the colour inside `within`.
std::optional<Box> bounds_of(const Surface& surface, Colour colour, Box within = whole_image);

// A text as a layout prints it: pen, size in points, style bits, colour.
struct Stamp {
    int x = 0;
    int y = 0;
    int size = 9;
    int styles = 0;
    Colour colour{255, 255, 255};
    std::u16string text;
};

// The pixels a stamp's glyphs cover, from a print on a scratch surface.
class Ink {
public:
    explicit Ink(const Stamp& stamp);
    bool covers(int x, int y) const;
    // The whole text box: the pen down and right by the text's size.
    const Box& box() const { return box_; }
    int pixel_count() const { return pixel_count_; }

private:
    std::vector<bool> covered_;
    Box box_;
    int pixel_count_ = 0;
};

// Inside the stamp's box (and `clip`), the image has the stamp's colour
// exactly where its glyphs are: the text, and nothing else of that colour.
::testing::AssertionResult shows_text(const Surface& surface, const Stamp& stamp, Box clip = whole_image);
// Texts printed in this order, each over the ones before: every glyph
// pixel that no later text covers has its text's colour. Says nothing about
// the pixels around the glyphs.
::testing::AssertionResult shows_layers(const Surface& surface, std::span<const Stamp> in_drawing_order);


}  // namespace pompel::testing
