// Numbers in fixed-width fields.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "draw/splus.h"
#include "image/glyph_source.h"
#include "image/utf8.h"

namespace pompel {
namespace {

TEST(Splus, RightJustifiesInTheField) {
    const struct {
        std::u16string_view pad;
        std::int16_t value;
        std::int32_t width;
        std::u16string expected;
    } cases[] = {
        {u" ", 150, 6, u"   150"},
        {u"0", 3, 6, u"000003"},
        {u" ", -150, 6, u"  -150"},
        {u"0", 15, 2, u"15"},
        {u" ", 100, 3, u"100"},
        {u"0", 0, 1, u"0"},
        {u" ", 0, 6, u"     0"},                // the title's high score
        {u"0", 1, 2, u"01"},                    // the first second's frame rate
        {u"0", -5, 4, u"00-5"},                 // the pad goes before the sign
        {u" ", -32768, 6, u"-32768"},
        {u" ", 32767, 8, u"   32767"},
        // Narrower than the value: the leading characters are lost.
        {u" ", 150, 2, u"50"},
        {u" ", -150, 3, u"150"},
        {u"0", 12345, 1, u"5"},
        // Only the pad's first character counts; an empty pad pads with spaces.
        {u"ab", 1, 3, u"aa1"},
        {u"＊", 5, 3, u"＊＊5"},
        {u"", 7, 3, u"  7"},
        {u"", 1234, 3, u"234"},
        // A field narrower than one character is empty.
        {u"0", 7, 0, u""},
        {u"0", 7, -3, u""},
        {u"0", 7, INT32_MIN, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splus(c.pad, c.value, c.width), c.expected)
            << "pad \"" << to_utf8(c.pad) << "\", value " << c.value << ", width " << c.width;
    }
}

TEST(Splus, HugeWidthsAreCapped) {
    const std::u16string field = splus(u"0", 42, INT32_MAX);
    ASSERT_EQ(field.size(), static_cast<std::size_t>(max_field_width));
    EXPECT_EQ(field, std::u16string(static_cast<std::size_t>(max_field_width) - 2, u'0') + u"42");
}

}  // namespace
}  // namespace pompel
