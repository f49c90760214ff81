#pragma once
// What both fuzzers do before they print: the retained image's pen, font
// and colour set as the input asks.

#include "image/glyph_source.h"
#include "image/surface.h"

namespace pompel::fuzz {

// The pen at (in.pen_x, in.pen_y), the font at in.font_size points with
// the style bits in.style, the text in `colour`. `Input` is either
// fuzzer's input, which both name these fields alike.
template <typename Input>
void set_print_state(Surface& surface, const Input& in, Colour colour) {
    surface.CurrentX = in.pen_x;
    surface.CurrentY = in.pen_y;
    surface.FontSize = in.font_size;
    surface.FontBold = (in.style & style_bold) != 0;
    surface.FontItalic = (in.style & style_italic) != 0;
    surface.FontStrikethru = (in.style & style_strikethru) != 0;
    surface.FontUnderline = (in.style & style_underline) != 0;
    surface.ForeColor = colour;
}

}  // namespace pompel::fuzz
