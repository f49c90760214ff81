#pragma once
// What a customer pays when the bicycle is handed back.

#include <cstdint>

namespace pompel {

// The takings after the bicycle at the pump is handed back at `pressure`
// percent to a customer who wished for `tyre_kind`: 100 yen x pressure /
// wish up to 100 %, whatever the wish, and 100 x (2 - pressure / wish)
// beyond. So up to 100 % every bit of air pays more, and the soft and the
// squishy tyres pay most at 100 % (111 and 125 yen, against 100 at their
// wish); beyond 100 % the pay falls.
//
// The sum is worked in single precision, the product and the sum each
// rounded on its own, and only the new total is rounded to whole yen
// (halves to even). A fused multiply-add would skip the product's rounding
// and pay a yen too much now and then, which is why every target is built
// with floating-point contraction off.
std::int16_t takings_after_hand_back(std::int16_t takings, std::int16_t pressure, std::uint8_t tyre_kind);

}  // namespace pompel
