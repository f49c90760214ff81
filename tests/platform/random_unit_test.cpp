// The random unit: a 32-bit draw's top 24 bits as a float, 0 <= r < 1, each
// of its 2^24 values as likely. The game clamps the tyre kind it picks, and
// that would hide a source that strays to 1 or beyond, so the edges are
// pinned here.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/random_unit.h"

namespace pompel {
namespace {

constexpr float step = 1.0f / 16777216.0f;  // 2^-24, between two values

struct UnitCase {
    const char* what;
    std::uint_fast32_t bits;
    float expected;
};

TEST(RandomUnit, EdgesOfTheDrawStayInsideZeroToOne) {
    // Bits above the 32 of a draw, where std::mt19937's type holds them.
    constexpr std::uint_fast32_t above_32 =
        std::numeric_limits<std::uint_fast32_t>::max() & ~std::uint_fast32_t{0xFFFFFFFF};
    const UnitCase cases[] = {
        {"all bits clear", 0, 0.0f},
        {"only the dropped low byte", 0xFF, 0.0f},
        {"the lowest kept bit", 0x100, step},
        {"the top bit alone", 0x80000000, 0.5f},
        {"all but the top bit", 0x7FFFFFFF, 0.5f - step},
        {"one below the top value", 0xFFFFFEFF, 1.0f - 2 * step},
        {"all but the low byte", 0xFFFFFF00, 1.0f - step},
        {"all 32 bits set", 0xFFFFFFFF, 1.0f - step},
        {"only bits above the 32", above_32, 0.0f},
        {"every bit set", std::numeric_limits<std::uint_fast32_t>::max(), 1.0f - step},
    };
    for (const UnitCase& c : cases) {
        const float r = unit_float(c.bits);
        EXPECT_EQ(r, c.expected) << c.what;
        EXPECT_GE(r, 0.0f) << c.what;
        EXPECT_LT(r, 1.0f) << c.what;
    }
}

TEST(RandomUnit, EveryTopValueGivesItsOwnStepBelowOne) {
    // With the low byte all ones, the most any draw of that top value gives.
    int out_of_order = 0;
    float previous = -1.0f;
    for (std::uint_fast32_t top = 0; top < (std::uint_fast32_t{1} << 24); ++top) {
        const float r = unit_float(top << 8 | 0xFF);
        if (!(r > previous && r < 1.0f) && ++out_of_order <= 5)
            ADD_FAILURE() << "top value " << top << " gives " << r << " after " << previous;
        previous = r;
    }
    EXPECT_EQ(out_of_order, 0);
    EXPECT_EQ(previous, 1.0f - step);
}

}  // namespace
}  // namespace pompel
