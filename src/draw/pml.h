#pragma once
// The game's text mark-up. A mark-up string is a list of one-letter
// commands, each followed by up to three comma-separated numbers:
//
//   p start,length  print that piece of the text at the pen (1-based;
//                   start 0 means 1, length 0 means to the end)
//   m x,y           move the pen
//   c r,g,b         text colour
//   s size          font size in points
//   d bits          style: 1 bold, 2 italic, 4 strikethrough, 8 underline
//   e               nothing
//
// A command takes effect when the next command letter arrives, letters are
// read case-blind, a missing number is 0, and anything else (spaces, say)
// is skipped, even between the digits of one number.

#include <string_view>

#include "image/surface.h"

namespace pompel {

// Interprets the mark-up on the surface, taking the printed pieces from
// text. Pen, colour and font stay as the last commands left them.
void pml(Surface& surface, std::string_view markup, std::u16string_view text);

}  // namespace pompel
