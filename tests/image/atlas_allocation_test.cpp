// What reading a glyph atlas allocates. The atlas is the one file that the
// page downloads and the code parses, so its header's counts are not to be
// trusted: a parse may ask for no more memory than its bytes can fill.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "image/glyph_atlas.h"
#include "support/by_case_name.h"

namespace pompel::testing {
namespace {

// The bytes asked for while parsing.
std::size_t allocated_by_parse(const std::vector<std::uint8_t>& bytes) {
    start_counting_allocations();
    AtlasGlyphSource::parse(bytes);
    return stop_counting_allocations();
}

// Every mask byte becomes 8 pixels of a byte each, and every 12-byte glyph
// record a Glyph of 48 bytes and its character, so a parse needs up to about
// 8 times its bytes (the built atlas 7.3); twice that, and a little for the
// atlas itself, is plenty.
std::size_t bound_for(std::size_t input_bytes) { return 16 * input_bytes + 1024; }

void u16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// The atlas header and one 9 pt face's record, up to its glyph count.
std::vector<std::uint8_t> header(int face_count, int glyph_count) {
    std::vector<std::uint8_t> out = {'P', 'G', 'L', 'A'};
    u16(out, atlas_format::version);
    u16(out, face_count);
    u16(out, 9);  // size
    out.push_back(0);  // style
    out.push_back(0);  // zero
    for (const int v : {12, 10, 6, 1}) u16(out, v);  // line height, underline, strikethrough, thickness
    u16(out, glyph_count);
    return out;
}

// Glyph records of ink-less 6-pixel-wide characters from 'a' on.
std::vector<std::uint8_t> with_glyphs(std::vector<std::uint8_t> out, int count) {
    for (int i = 0; i < count; ++i)
        for (const int v : {'a' + i, 0, 0, 6, 0, 0}) u16(out, v);
    return out;
}

struct HostileAtlas {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const HostileAtlas& a, std::ostream* out) { *out << a.name; }

class AtlasAllocation : public ::testing::TestWithParam<HostileAtlas> {};

TEST_P(AtlasAllocation, IsBoundedByTheBytes) {
    const std::vector<std::uint8_t>& bytes = GetParam().bytes;
    ASSERT_FALSE(AtlasGlyphSource::parse(bytes)) << "each of these claims more than it holds";
    EXPECT_LE(allocated_by_parse(bytes), bound_for(bytes.size())) << bytes.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    GlyphAtlas, AtlasAllocation,
    ::testing::Values(
        // 22 bytes: a face that claims the most glyphs and has none.
        HostileAtlas{"MostGlyphsAndNoneThere", header(1, 0xFFFF)},
        HostileAtlas{"MostGlyphsAndAFewThere", with_glyphs(header(1, 0xFFFF), 5)},
        HostileAtlas{"MostFacesAndOneThere", with_glyphs(header(0xFFFF, 2), 2)}),
    ByCaseName());

// The bound is no tighter than the atlas the game ships needs.
TEST(AtlasAllocation, TheBuiltAtlasFitsTheBound) {
    std::ifstream in(POMPEL_GLYPH_ATLAS, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(AtlasGlyphSource::parse(bytes)) << POMPEL_GLYPH_ATLAS;
    EXPECT_LE(allocated_by_parse(bytes), bound_for(bytes.size())) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace pompel::testing
