// Writes the glyph atlas: every glyph the game draws, rendered by the
// desktop's own glyph source, for platforms that have no font.
//
//   pompel-atlas OUTFILE

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "image/box_drawing.h"
#include "platform/desktop/font_lookup.h"
#include "image/glyph_atlas.h"
#include "image/text_composer.h"
#include "platform/desktop/ttf_glyph_source.h"
#include "recording_glyph_source.h"
#include "shell/form.h"
#include "text_census.h"

using namespace pompel;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pompel-atlas OUTFILE\n";
        return 2;
    }
    const FontLookup font = find_font(font_name, u"ぽこりん┌│ｙ");
    if (!font.path) {
        std::cerr << "pompel-atlas: no fixed-pitch Japanese font found for \"" << font_name
                  << "\"; install the Debian package " << font_package << '\n';
        return 1;
    }
    try {
        TtfGlyphSource glyphs(*font.path);
        // The atlas holds what the box drawing asks of the face, not the
        // face's own box glyphs: every platform draws those from their cells.
        census::RecordingGlyphSource recorder(glyphs);
        BoxDrawingGlyphs boxes(recorder);
        for (const census::PrintedText& t : census::every_printed_text())
            compose_text(boxes, t.size_pt, t.style, t.text);

        const std::vector<GlyphKey> wanted = recorder.asked();
        const std::vector<std::uint8_t> bytes = write_atlas(collect_faces(glyphs, wanted));
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::cerr << "pompel-atlas: cannot write " << argv[1] << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "pompel-atlas: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
