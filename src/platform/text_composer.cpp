#include "platform/text_composer.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/pixel_loops.h"

namespace pompel {

namespace {

struct Placed {
    char16_t ch;
    long pen;  // the pen's x where the glyph goes, from the text's start
};

void draw_line(TextImage& image, long top, int thickness) {
    const long first = std::max(top, 0L);
    const long last = std::min(top + thickness, long{image.height});
    for (long y = first; y < last; ++y) {
        const auto row = image.mask.begin() + y * image.width;
        std::fill(row, row + image.width, std::uint8_t{1});
    }
}

}  // namespace

TextImage compose_text(GlyphSource& glyphs, int size_pt, int style, std::u16string_view text) {
    const int glyph_style = style & glyph_styles;
    std::vector<Placed> placed;
    placed.reserve(text.size());
    long pen = 0;
    // The text's extent around the pen's start and the top of the line: a
    // glyph may reach left of the start or above the line, and the image
    // holds at least the pen's whole travel and one line.
    long min_x = 0;
    long max_x = 0;
    long min_y = 0;
    long max_y = glyphs.line_height(size_pt);
    for (const char16_t ch : text) {
        const Glyph* g = glyphs.glyph(size_pt, glyph_style, ch);
        if (!g) continue;
        placed.push_back({ch, pen});
        min_x = std::min(min_x, pen + g->left);
        max_x = std::max(max_x, pen + g->left + g->width);
        min_y = std::min(min_y, long{g->top});
        max_y = std::max(max_y, long{g->top} + g->height);
        pen += std::max(g->advance, 0);
    }
    max_x = std::max(max_x, pen);

    const bool underline = (style & style_underline) != 0;
    const bool strikethru = (style & style_strikethru) != 0;
    const TextLines lines = underline || strikethru ? glyphs.text_lines(size_pt) : TextLines{};
    if (underline) max_y = std::max(max_y, long{lines.underline_top} + lines.thickness);
    if (strikethru) max_y = std::max(max_y, long{lines.strikethrough_top} + lines.thickness);

    TextImage image;
    if (max_x - min_x <= 0) return image;  // nothing to show, not even a line
    image.width = static_cast<int>(max_x - min_x);
    image.height = static_cast<int>(max_y - min_y);
    image.mask.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);

    const long x_start = -min_x;
    const long y_start = -min_y;
    // A glyph need only live until the source's next call: each is asked
    // for again as it is painted.
    for (const Placed& p : placed) {
        const Glyph* asked = glyphs.glyph(size_pt, glyph_style, p.ch);
        if (!asked) continue;
        const Glyph& g = *asked;
        const long x0 = x_start + p.pen + g.left;
        const long y0 = y_start + g.top;
        or_rows(image.mask.data() + y0 * image.width + x0, image.width, g.mask.data(), g.width, g.width, g.height);
    }
    if (underline) draw_line(image, y_start + lines.underline_top, lines.thickness);
    if (strikethru) draw_line(image, y_start + lines.strikethrough_top, lines.thickness);
    find_ink_runs(image);
    return image;
}

std::size_t TextComposer::KeyHash::operator()(const Key& k) const noexcept {
    std::size_t h = std::hash<std::u16string>{}(k.text);
    return h ^ (static_cast<std::size_t>(k.size_pt) * static_cast<std::size_t>(0x9E3779B97F4A7C15ull)) ^
           (static_cast<std::size_t>(k.style) << 1);
}

const TextImage& TextComposer::render(int size_pt, int style, std::u16string_view text) {
    Key key{size_pt, style, std::u16string(text)};
    if (auto hit = cache_.find(key); hit != cache_.end()) return hit->second;

    TextImage image = compose_text(glyphs_, size_pt, style, text);
    if (image.mask.size() > cache_byte_limit / 4) {
        uncached_ = std::move(image);
        return uncached_;
    }
    if (cache_.size() >= cache_limit || cache_bytes_ + image.mask.size() > cache_byte_limit) {
        cache_.clear();
        cache_bytes_ = 0;
    }
    cache_bytes_ += image.mask.size();
    return cache_.emplace(std::move(key), std::move(image)).first->second;
}

}  // namespace pompel
