// When the retained image is presented: once after each drawing, whatever
// drew it (a clear, a text, a line, a circle), nothing while it stays as it
// was presented, and whole the first time and after the window lost it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/present_schedule.h"
#include "support/shared_font.h"
#include "support/by_case_name.h"

namespace pompel {
namespace {

enum class Step { draw, print, line, circle, lose, present };

struct ScheduleCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> presented;  // at each present: "whole", "changes" or "nothing"
};

void PrintTo(const ScheduleCase& c, std::ostream* out) { *out << c.name; }

class PresentScheduleCases : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(PresentScheduleCases, EachDrawingIsPresentedOnce) {
    Surface surface(testing::shared_glyphs());
    PresentSchedule schedule;
    std::vector<std::string> presented;
    for (const Step step : GetParam().steps) {
        switch (step) {
            case Step::draw: surface.Cls(); break;
            case Step::print:
                surface.ForeColor = Colour{255, 255, 255};
                surface.Print(u"ｙ");
                break;
            case Step::line: surface.Line(10, 10, to(40, 20), Colour{255, 0, 0}); break;
            case Step::circle: surface.Circle(128, 200, 30, Colour{0, 0, 255}); break;
            case Step::lose: schedule.lost(); break;
            case Step::present:
                if (!schedule.due(surface)) {
                    presented.push_back("nothing");
                    break;
                }
                presented.push_back(schedule.whole() ? "whole" : "changes");
                schedule.presented(surface);
                break;
        }
    }
    EXPECT_EQ(presented, GetParam().presented);
}

using enum Step;

INSTANTIATE_TEST_SUITE_P(
    Cases, PresentScheduleCases,
    ::testing::Values(ScheduleCase{"TheFirstIsWholeEvenUndrawn", {present, present}, {"whole", "nothing"}},
                      ScheduleCase{"ADrawingOnce", {present, draw, present, present}, {"whole", "changes", "nothing"}},
                      ScheduleCase{"TwoDrawingsAtOnce", {present, draw, draw, present}, {"whole", "changes"}},
                      ScheduleCase{"AText", {present, print, present, present}, {"whole", "changes", "nothing"}},
                      ScheduleCase{"ALine", {present, line, present, present}, {"whole", "changes", "nothing"}},
                      ScheduleCase{"ACircle", {present, circle, present, present}, {"whole", "changes", "nothing"}},
                      ScheduleCase{"LostIsWholeAgain", {present, lose, present, present}, {"whole", "whole", "nothing"}},
                      ScheduleCase{"LostAndDrawn", {present, draw, lose, present, draw, present},
                                   {"whole", "whole", "changes"}}),
    pompel::testing::ByCaseName());

}  // namespace
}  // namespace pompel
