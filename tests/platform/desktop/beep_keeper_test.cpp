// When the beep's audio device opens and closes, against a made-up device
// and clock: open for a beep, closed a while after the last one, never
// while the tone still sounds, and tried again only seconds after a failure.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/beep_keeper.h"

namespace pompel {
namespace {

// Writes down what is asked of it.
class FakeDevice final : public ToneDevice {
public:
    bool opens = true;     // whether there is audio here
    bool sounds = false;   // whether the tone is still queued
    std::string calls;     // "open play close ..."

    bool open() override {
        calls += "open ";
        return opens;
    }
    void play() override { calls += "play "; }
    bool sounding() override { return sounds; }
    void close() override { calls += "close "; }
};

constexpr std::int64_t open_for = 1000;

struct Step {
    std::int64_t at;                    // the clock, in ms
    bool beep;                          // a beep; otherwise the keeper is asked to rest
    bool sounding = false;              // the device still has tone queued
    std::string calls;                  // what the device has been asked so far
    std::optional<std::int64_t> next{};  // for a rest: when to look again
};

struct Case {
    const char* what;
    bool device_opens;
    std::vector<Step> steps;
};

TEST(BeepKeeper, OpensForABeepAndClosesAWhileAfterTheLast) {
    const std::vector<Case> cases = {
        {"a beep opens the device; it closes at its time, not before",
         true,
         {{0, true, false, "open play "},
          {10, false, false, "open play ", 1000},
          {999, false, false, "open play ", 1000},
          {1000, false, false, "open play close "},
          {5000, false, false, "open play close "}}},
        {"a beep while open plays again and keeps it open longer",
         true,
         {{0, true, false, "open play "},
          {600, true, false, "open play play "},
          {1000, false, false, "open play play ", 1600},
          {1600, false, false, "open play play close "}}},
        {"a beep after it closed opens it again",
         true,
         {{0, true, false, "open play "},
          {1000, false, false, "open play close "},
          {4000, true, false, "open play close open play "},
          {4500, false, false, "open play close open play ", 5000}}},
        {"a tone that still sounds keeps it open until it has played",
         true,
         {{0, true, false, "open play "},
          {1000, false, true, "open play ", 1050},
          {1050, false, true, "open play ", 1100},
          {1100, false, false, "open play close "}}},
        {"without a device the game is silent, and the device is asked for a few seconds later only",
         false,
         {{0, true, false, "open "},
          {1, false, false, "open "},
          {2000, true, false, "open "},
          {2999, true, false, "open "},
          {3000, true, false, "open open "},
          {3001, false, false, "open open "},
          {5999, true, false, "open open "},
          {6000, true, false, "open open open "}}},
    };
    for (const Case& c : cases) {
        FakeDevice device;
        device.opens = c.device_opens;
        BeepKeeper keeper(device, open_for);
        for (const Step& s : c.steps) {
            device.sounds = s.sounding;
            if (s.beep) {
                keeper.beep(s.at);
            } else {
                EXPECT_EQ(keeper.rest(s.at), s.next) << c.what << ", at " << s.at << " ms";
            }
            EXPECT_EQ(device.calls, s.calls) << c.what << ", at " << s.at << " ms";
        }
    }
}

TEST(BeepKeeper, ASoundServerBackAfterAFailureIsHeardAtTheNextTry) {
    FakeDevice device;
    BeepKeeper keeper(device, open_for);
    device.opens = false;
    keeper.beep(0);
    EXPECT_FALSE(keeper.open());
    device.opens = true;
    keeper.beep(1000);
    EXPECT_EQ(device.calls, "open ");
    keeper.beep(3500);
    EXPECT_TRUE(keeper.open());
    EXPECT_EQ(device.calls, "open open play ");
    EXPECT_EQ(keeper.rest(3600), 4500);
}

TEST(BeepKeeper, ClosingShutsAnOpenDeviceOnly) {
    FakeDevice device;
    BeepKeeper keeper(device, open_for);
    keeper.close();
    EXPECT_EQ(device.calls, "");
    keeper.beep(0);
    EXPECT_TRUE(keeper.open());
    keeper.close();
    keeper.close();
    EXPECT_FALSE(keeper.open());
    EXPECT_EQ(device.calls, "open play close ");
    EXPECT_EQ(keeper.rest(10), std::nullopt);
}

}  // namespace
}  // namespace pompel
