// The shift in words: what a screen reader is told, frame by frame, of
// shifts whose variables move as a played shift's do.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "shift/shift_news.h"

namespace pompel {

bool operator==(const News& a, const News& b) {
    return a.kind == b.kind && a.count == b.count && a.figure == b.figure && a.takings == b.takings;
}
void PrintTo(const News& n, std::ostream* out) {
    *out << "{kind " << static_cast<int>(n.kind) << ", count " << n.count << ", figure " << n.figure << ", takings "
         << n.takings << "}";
}

namespace testing {
namespace {

// What happens in a frame, by its number from 1: a bicycle handed back
// for `pay` yen, or a tyre burst (its bicycle handed back in the next
// frame, paying `pay`).
struct Happening {
    enum { hand_back, burst } what;
    std::int16_t pay;
};

// The news of one shift of `frames` frames (900 runs out of time), after a
// title showing `best`; each told with the frame it came in (0: the title).
std::multimap<int, News> news_of(const std::map<int, Happening>& happenings, int frames = 900,
                                 std::int16_t best = 0) {
    std::multimap<int, News> told;
    int frame = 0;
    ShiftNews news([&](const News& n) { told.emplace(frame, n); });
    news.title_shown(best);
    ShiftVars v;
    std::int16_t owed = 0;        // the pay of a burst bicycle
    bool burst_waiting = false;   // handed back in this frame
    for (frame = 1; frame <= frames; ++frame) {
        --v.frames_left;
        if (burst_waiting) {
            burst_waiting = false;
            ++v.served;
            v.takings = static_cast<std::int16_t>(v.takings + owed);
        } else {
            v.burst = no;  // a burst bicycle has left
        }
        if (const auto h = happenings.find(frame); h != happenings.end()) {
            if (h->second.what == Happening::hand_back) {
                ++v.served;
                v.takings = static_cast<std::int16_t>(v.takings + h->second.pay);
            } else {
                v.burst = yes;
                v.takings = static_cast<std::int16_t>(v.takings - 150);
                owed = h->second.pay;
                burst_waiting = true;
            }
        }
        news.frame_drawn(v);
    }
    return told;
}

const News title0{NewsKind::title, 0, 0, 0};
const News open60{NewsKind::open, 0, 60, 0};
News time_left(int s) { return {NewsKind::time_left, 0, s, 0}; }
News paid(int count, int pay, int takings) { return {NewsKind::paid, count, pay, takings}; }

std::multimap<int, News> quiet_shift(std::multimap<int, News> extra = {}, News closing = {NewsKind::closing, 0, 0, 0}) {
    std::multimap<int, News> all{{0, title0},          {1, open60},           {150, time_left(50)},
                                 {300, time_left(40)}, {450, time_left(30)},  {600, time_left(20)},
                                 {750, time_left(10)}, {900, closing}};
    all.insert(extra.begin(), extra.end());
    return all;
}

TEST(ShiftNews, AQuietShiftTellsTheOpeningTheTimeEvery10SAndTheClosing) {
    EXPECT_EQ(news_of({}), quiet_shift());
}

TEST(ShiftNews, PayIsToldAtOnceThenAtMostOnceIn3S) {
    // Three bicycles 14 frames apart: the first told at once, the next two
    // together 45 frames after it.
    const auto told = news_of({{10, {Happening::hand_back, 100}},
                               {24, {Happening::hand_back, 90}},
                               {38, {Happening::hand_back, 111}}});
    EXPECT_EQ(told, quiet_shift({{10, paid(1, 100, 100)}, {55, paid(2, 201, 301)}},
                                {NewsKind::closing_best, 0, 0, 301}));
}

TEST(ShiftNews, ABurstAndItsHandBackAreOneNews) {
    const auto told = news_of({{100, {Happening::burst, 40}}});
    EXPECT_EQ(told, quiet_shift({{101, {NewsKind::burst, 1, -110, -110}}}, {NewsKind::closing, 0, 0, -110}));
}

TEST(ShiftNews, PayDueWhenTheTimeIsToldWaitsAFrame) {
    const auto told = news_of({{150, {Happening::hand_back, 100}}});
    EXPECT_EQ(told, quiet_shift({{151, paid(1, 100, 100)}}, {NewsKind::closing_best, 0, 0, 100}));
}

TEST(ShiftNews, TheClosingSaysWhetherTheTakingsBeatTheBest) {
    for (const std::int16_t best : {std::int16_t{0}, std::int16_t{99}, std::int16_t{100}, std::int16_t{250}}) {
        const auto told = news_of({{10, {Happening::hand_back, 100}}}, 900, best);
        const News closing = told.rbegin()->second;
        EXPECT_EQ(closing.kind, best < 100 ? NewsKind::closing_best : NewsKind::closing) << "best " << best;
        EXPECT_EQ(closing.takings, 100);
    }
}

TEST(ShiftNews, AShiftLeftEarlyAndTheNextStartAfresh) {
    std::vector<News> told;
    ShiftNews news([&](const News& n) { told.push_back(n); });
    ShiftVars v;
    v.frames_left = 899;
    news.frame_drawn(v);
    v.frames_left = 898;
    v.served = 1;
    v.takings = 100;
    news.frame_drawn(v);  // left with Esc here
    news.title_shown(0);
    ShiftVars next;
    next.frames_left = 899;
    news.frame_drawn(next);
    EXPECT_EQ(told, (std::vector<News>{open60, paid(1, 100, 100), title0, open60}));
}

}  // namespace
}  // namespace testing
}  // namespace pompel
