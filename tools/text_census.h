#pragma once
// Every text the game can draw, drawn by the game's own drawing code: each
// screen, each thing a shift frame can show, and each value of every
// number field over the whole range of its variable. What glyphs and texts
// the game needs is read off a surface that has drawn this, so the list
// cannot drift from the layouts.

#include "platform/surface.h"

namespace pompel::census {

// Draws it all onto the surface, one screen after another, in an order that
// leaves each drawing the text state the game leaves it.
void draw_every_text(Surface& surface);

}  // namespace pompel::census
