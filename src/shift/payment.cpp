#include "shift/payment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shift/shift_rules.h"

namespace pompel {

namespace {

// Float to a 16-bit game value: nearest, halves to even (the FPU's default
// rounding), held within the type's range.
std::int16_t round_to_int16(double value) {
    const double r = std::nearbyint(value);
    return static_cast<std::int16_t>(std::clamp(r, double{std::numeric_limits<std::int16_t>::min()},
                                                double{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

std::int16_t takings_after_hand_back(std::int16_t takings, std::int16_t pressure, std::uint8_t tyre_kind) {
    const float ratio = static_cast<float>(static_cast<double>(pressure) / rules::target_pressure[tyre_kind]);
    const float factor = pressure < 101 ? ratio : 2.0f - ratio;
    const float total = static_cast<float>(takings) + factor * 100.0f;
    return round_to_int16(total);
}

}  // namespace pompel
