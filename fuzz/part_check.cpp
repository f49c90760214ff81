#include "part_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "image/surface.h"
#include "image/text_composer.h"

namespace pompel::fuzz {

namespace {

// The largest whole text composed to check a part against. A text of 256
// characters at 320 pt is 46 megapixels, which only its part may ever
// compose; a few times the game's largest text keeps the check quick.
constexpr std::int64_t largest_whole = std::int64_t{1} << 16;

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "composed part: %s\n", what);
    std::abort();
}

// The whole text's pixels in [left, right) x [top, bottom), and their runs.
TextImage cut_of(const TextImage& whole, std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom) {
    TextImage cut{static_cast<int>(right - left), static_cast<int>(bottom - top), {}, {}};
    for (std::int64_t y = top; y < bottom; ++y) {
        const auto row = whole.mask.begin() + static_cast<std::ptrdiff_t>(y * whole.width + left);
        cut.mask.insert(cut.mask.end(), row, row + (right - left));
    }
    find_ink_runs(cut);
    return cut;
}

}  // namespace

void check_part(GlyphSource& glyphs, int size_pt, int style, std::u16string_view text, std::int64_t x,
                std::int64_t y) {
    const TextPart part = compose_text_part(glyphs, size_pt, style, text,
                                            {-x, -y, Surface::width - x, Surface::height - y});
    // Where the text's image meets the image, worked out afresh.
    const std::int64_t left = std::max<std::int64_t>(0, -x);
    const std::int64_t right = std::min<std::int64_t>(part.text_width, Surface::width - x);
    const std::int64_t top = std::max<std::int64_t>(0, -y);
    const std::int64_t bottom = std::min<std::int64_t>(part.text_height, Surface::height - y);
    if (left >= right || top >= bottom) {
        if (part.image != TextImage{}) broken("pixels from a text off the image");
        return;
    }
    if (part.left != left || part.top != top) broken("not where the image lies");
    if (std::int64_t{part.text_width} * part.text_height > largest_whole) return;
    const TextImage whole = compose_text(glyphs, size_pt, style, text);
    if (whole.width != part.text_width || whole.height != part.text_height) broken("not the whole text's size");
    if (part.image != cut_of(whole, left, top, right, bottom)) broken("not the whole text's pixels");
}

}  // namespace pompel::fuzz
