#pragma once
// The scripted platform's glyphs in the browser build's tests: the glyph
// atlas that the site ships, read from a file.

namespace pompel::testing {

// Reads the atlas; false, with a line on stderr, when it cannot be read.
// Must succeed before the first scripted platform is made.
bool load_shared_atlas(const char* path);

}  // namespace pompel::testing
