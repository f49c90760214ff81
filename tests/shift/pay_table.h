#pragma once
// Hand-backs and the takings they leave, worked out by hand in single
// precision with the product and the sum each rounded on its own. The
// cases from negative takings are those where a fused multiply-add would
// land on the other side of a half yen.

#include <array>
#include <cstdint>
#include <ostream>

namespace pompel::testing {

struct PayCase {
    const char* name;
    std::int16_t takings;   // before the hand-back
    std::int16_t pressure;  // percent, at the hand-back
    std::uint8_t tyre_kind;  // 0 wants 100 %, 1 wants 90 %, 2 wants 80 %
    std::int16_t total;     // the takings after it
    bool fused_differs;     // a fused multiply-add would pay a yen more or less
};

// Failure messages name the case.
inline void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

inline constexpr std::array<PayCase, 15> pay_table = {{
    {"Kind0At100", 0, 100, 0, 100, false},
    {"Kind1At90", 0, 90, 1, 100, false},
    {"Kind1At100PaysOverTheHundred", 0, 100, 1, 111, false},
    {"Kind0At101", 0, 101, 0, 99, false},
    {"Kind0At50", 0, 50, 0, 50, false},
    {"Kind0AtMinus10", 0, -10, 0, -10, false},
    {"Kind2At110HalfToEven", 0, 110, 2, 62, false},   // 62.5
    {"Kind2At10HalfToEven", 0, 10, 2, 12, false},     // 12.5
    {"FromOneYenTheTotalIsRounded", 1, 10, 2, 14, false},  // 13.5
    {"AfterABurstKind0At110", -150, 110, 0, -60, false},
    // 0.025f * 100 rounds to 2.5 exactly; fused, the sum is a hair over 0.5.
    {"FromMinus2Kind2At2", -2, 2, 2, 0, true},
    {"From2Kind2AtMinus2", 2, -2, 2, 0, true},
    {"FromMinus18Kind2At14", -18, 14, 2, 0, true},
    {"FromMinus27Kind2At22", -27, 22, 2, 0, true},
    {"FromMinus17Kind2At18", -17, 18, 2, 6, true},
}};

}  // namespace pompel::testing
