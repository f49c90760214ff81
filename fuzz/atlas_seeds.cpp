// Writes the atlas fuzzer's seeds, small atlases of made-up glyphs each
// with a text to print from them, into a directory:
//
//   pompel-fuzz-atlas-seeds DIR
//
// They are checked in as fuzz/atlas_corpus; run this again only when the
// input's format or the atlas's changes.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "atlas_input.h"
#include "image/glyph_atlas.h"

using namespace pompel;

namespace {

// A glyph whose mask is a made-up pattern of ink.
Glyph glyph(int left, int top, int advance, int width, int height) {
    Glyph g{left, top, advance, width, height, {}};
    for (int i = 0; i < width * height; ++i) g.mask.push_back(static_cast<std::uint8_t>((i * 7 + i / 3) % 5 < 2));
    return g;
}

struct Seed {
    const char* name;
    std::int32_t pen_x;
    std::int32_t pen_y;
    std::int32_t font_size;
    int style;
    std::u16string text;
    std::vector<AtlasFace> faces;
};

std::vector<Seed> seeds() {
    // Nine points as the game has it: ASCII 6 wide, full width 12, a
    // glyph reaching left of the pen and one below the line.
    const TextLines nine_lines{10, 6, 1};
    AtlasFace nine{9, 0, 12, nine_lines, {}};
    nine.glyphs = {{u' ', glyph(0, 0, 6, 0, 0)},   {u'a', glyph(0, 3, 6, 5, 7)},
                   {u'j', glyph(-1, 3, 6, 5, 11)}, {u'　', glyph(0, 0, 12, 0, 0)},
                   {u'円', glyph(0, 0, 12, 12, 12)}, {u'ぽ', glyph(0, 0, 12, 11, 12)}};
    AtlasFace nine_bold{9, style_bold, 12, nine_lines, {}};
    nine_bold.glyphs = {{u'a', glyph(0, 3, 6, 6, 7)}, {u'円', glyph(0, 0, 12, 13, 12)}};
    // 36 points italic, slanting past its advance.
    AtlasFace large{36, style_italic, 48, {40, 24, 2}, {}};
    large.glyphs = {{u'A', glyph(-3, 0, 24, 33, 48)}, {u'　', glyph(0, 0, 48, 0, 0)}};
    // The largest size and extents: an ink-less glyph of the widest
    // advance, and lines as thick as the format allows.
    const int most = atlas_format::max_extent;
    AtlasFace huge{atlas_format::max_size_pt, 0, most, {0, most / 2, most}, {}};
    huge.glyphs = {{u' ', glyph(0, 0, most, 0, 0)}, {u'W', glyph(-most, -most, most, 40, 30)}};

    return {
        {"nine_points", 10, 10, 9, 0, u"a j円　ぽ┌─┐", {nine, nine_bold}},
        {"nine_points_bold_underlined", 0, 412, 9, style_bold | style_underline, u"円a円?", {nine, nine_bold}},
        {"nine_points_over_the_top_left", -4, -3, 9, style_strikethru, u"ja円ぽ", {nine}},
        {"italic_over_the_left_edge", -17, 200, 36, style_italic | style_underline, u"AA", {large}},
        {"italic_lines_off_the_corner", 200, 400, 36, style_italic | style_strikethru | style_underline,
         u"AA　A", {large}},
        {"huge_lines_far_left", -100000, -500, 320, style_underline | style_strikethru, std::u16string(256, u' '),
         {huge}},
        {"huge_glyphs_above_and_left", 100, 100, 320, 0, std::u16string(40, u'W'), {huge}},
        {"a_size_the_atlas_lacks", 0, 0, 12, 0, u"aj", {nine}},
        {"no_faces", 0, 0, 9, 0, u"a", {}},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    for (const Seed& seed : seeds()) {
        const std::vector<std::uint8_t> atlas = write_atlas(seed.faces);
        const std::vector<std::uint8_t> bytes =
            fuzz::write_atlas_input({seed.pen_x, seed.pen_y, seed.font_size, seed.style, seed.text, atlas});
        const std::string path = std::string(argv[1]) + "/" + seed.name;
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
