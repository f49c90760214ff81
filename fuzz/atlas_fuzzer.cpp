// libFuzzer target: a glyph atlas as the page downloads it, parsed, and
// when it is one, drawn from as the browser draws: a text printed on the
// retained image, box-drawing characters drawn from their cells over the
// atlas's glyphs. Any crash, bad memory access, undefined behaviour or
// runaway allocation is a finding; so is a text whose part composed for
// the image differs there from the whole text.

#include <cstdint>
#include <optional>
#include <utility>

#include "atlas_input.h"
#include "part_check.h"
#include "print_state.h"
#include "image/glyph_atlas.h"
#include "image/surface.h"
#include "platform/web/web_glyphs.h"

using namespace pompel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::AtlasInput in = fuzz::read_atlas_input({data, size});
    std::optional<AtlasGlyphSource> parsed = AtlasGlyphSource::parse(in.atlas);
    if (!parsed) return 0;
    WebGlyphs glyphs(std::move(*parsed));

    Surface surface(glyphs.glyphs);
    fuzz::set_print_state(surface, in, Colour{255, 255, 255});
    fuzz::PrintChecker checker(surface, glyphs.glyphs);
    surface.set_print_listener(&checker);
    surface.Print(in.text);
    return 0;
}
