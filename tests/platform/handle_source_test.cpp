// Which hand moves the pump handle, frame by frame: the pointer, or a
// pad's trigger or stick, whichever moved last; and the rows a pad's axes
// stand for.

#include <gtest/gtest.h>

#include <vector>

#include "platform/handle_source.h"
#include "platform/pad_map.h"
#include "platform/pointer_rows.h"

namespace pompel {
namespace {

TEST(HandleRows, AnAxisSpansTheHandlesTravel) {
    struct Case {
        double travel;
        double row;
    };
    constexpr Case cases[] = {
        {0, 172}, {1, 383}, {0.5, 278}, {0.25, 225}, {-0.5, 172}, {1.5, 383}, {1.0 / 211, 173}, {0.4 / 211, 172},
    };
    for (const Case& c : cases) EXPECT_EQ(handle_row_of(c.travel), c.row) << "travel " << c.travel;
}

TEST(PadMap, TheButtonsStandForTheGamesKeys) {
    EXPECT_EQ(key_of(PadButton::a), key_x);
    EXPECT_EQ(key_of(PadButton::b), key_z);
    EXPECT_EQ(key_of(PadButton::start), key_space);
    EXPECT_EQ(key_of(PadButton::back), key_escape);
}

// One read of the handle: the pointer's row and the pads as they are.
struct Read {
    double pointer;
    std::vector<PadAxes> pads;
    double handle;  // the row the handle follows
};

struct HandleCase {
    const char* name;
    std::vector<Read> reads;
};

void PrintTo(const HandleCase& c, std::ostream* out) { *out << c.name; }

class HandleCases : public ::testing::TestWithParam<HandleCase> {};

TEST_P(HandleCases, WhicheverMovedLastSetsTheHandle) {
    HandleSource source;
    int n = 0;
    for (const Read& read : GetParam().reads) {
        EXPECT_EQ(source.row(read.pointer, read.pads), read.handle) << "read " << n;
        ++n;
    }
}

constexpr InputSource pad = 1;
constexpr InputSource pad2 = 2;
PadAxes trigger(double t, InputSource source = pad) { return {source, t, 0}; }
PadAxes stick(double s, InputSource source = pad) { return {source, 0, s}; }

INSTANTIATE_TEST_SUITE_P(
    PointerAndPads, HandleCases,
    ::testing::Values(
        HandleCase{"ThePointerAlone", {{300, {}, 300}, {250, {}, 250}, {250, {}, 250}}},
        HandleCase{"APadJustConnectedHasNotMoved",
                   {{300, {}, 300}, {300, {trigger(0)}, 300}, {300, {trigger(0)}, 300}}},
        HandleCase{"ASqueezeTakesTheHandle",
                   {{300, {trigger(0)}, 300}, {300, {trigger(1)}, 383}, {300, {trigger(0.5)}, 278},
                    {300, {trigger(0)}, 172}}},
        HandleCase{"AStillTriggerKeepsIt",
                   {{300, {trigger(0)}, 300}, {300, {trigger(1)}, 383}, {300, {trigger(1)}, 383}}},
        HandleCase{"ThePointerTakesOverAsSoonAsItMoves",
                   {{300, {trigger(0)}, 300}, {300, {trigger(1)}, 383}, {301, {trigger(1)}, 301},
                    {301, {trigger(1)}, 301}, {301, {trigger(0.5)}, 278}}},
        HandleCase{"BothInOneFrameThePointerWins", {{300, {trigger(0)}, 300}, {290, {trigger(1)}, 290}}},
        HandleCase{"TheStickUpAndDown",
                   {{300, {stick(0)}, 300}, {300, {stick(-1)}, 172}, {300, {stick(1)}, 383}, {300, {stick(0.5)}, 330}}},
        HandleCase{"TheStickAtRestDoesNotCount",
                   {{300, {stick(0)}, 300}, {300, {stick(0.1)}, 300}, {300, {stick(-0.2)}, 300},
                    {300, {stick(0.25)}, 300}}},
        HandleCase{"TheStickBackAtRestLeavesTheHandle",
                   {{300, {stick(0)}, 300}, {300, {stick(1)}, 383}, {300, {stick(0.1)}, 383}, {300, {stick(0)}, 383}}},
        HandleCase{"TwoPadsTheLastToMove",
                   {{300, {trigger(0), trigger(0, pad2)}, 300}, {300, {trigger(1), trigger(0, pad2)}, 383},
                    {300, {trigger(1), trigger(0.5, pad2)}, 278}}},
        HandleCase{"APadPulledOutLeavesTheHandleWhereItWas",
                   {{300, {trigger(0)}, 300}, {300, {trigger(1)}, 383}, {300, {}, 383}, {200, {}, 200}}},
        HandleCase{"APadPluggedInAgainHasNotMoved",
                   {{300, {trigger(0)}, 300}, {300, {}, 300}, {300, {trigger(1)}, 300}, {300, {trigger(0)}, 172}}}),
    [](const ::testing::TestParamInfo<HandleCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace pompel
