#pragma once
// What the game should show, drawn by the game's own core on the scripted
// platform: the reference a screenshot of the real window must equal.

#include <array>
#include <cstdint>

#include "support/png_io.h"

namespace pompel::e2e {

// The two title screens a fresh run can show, one per bicycle frame (the
// run picks one at random).
const std::array<testing::Image, 2>& fresh_titles();

// Which of fresh_titles() the shot equals; -1 for neither.
int which_title(const testing::Image& shot);

struct TitleWithScore {
    testing::Image image;
    std::int16_t high_score = 0;
};

// The title after a run of `title_index`'s bicycle has played one whole
// shift with a single sale: the first customer, wishing `tyre_kind`, got
// `stroke` pixels of handle travel and was handed back.
TitleWithScore title_after_one_sale(int title_index, int tyre_kind, int stroke);

}  // namespace pompel::e2e
