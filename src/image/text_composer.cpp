#include "image/text_composer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "image/pixel_loops.h"

namespace pompel {

namespace {

// A glyph as laid out: where its mask goes, from the pen's start and the
// top of the line, before the text is shifted into its image.
struct Placed {
    char16_t ch;
    long left;
    long top;
    long width;
    long height;
};

// Fills rows [top, top + thickness) of the image, cut to it.
void draw_line(TextImage& image, long top, int thickness) {
    const long first = std::max(top, 0L);
    const long last = std::min(top + thickness, long{image.height});
    for (long y = first; y < last; ++y) {
        const auto row = image.mask.begin() + y * image.width;
        std::fill(row, row + image.width, std::uint8_t{1});
    }
}

// A window cut to an image of width x height: columns [left, right) and
// rows [top, bottom), in long, as the window's 64-bit sides need not be.
struct Cut {
    long left;
    long top;
    long right;
    long bottom;
};

Cut cut_to(const TextWindow& window, long width, long height) {
    auto within = [](std::int64_t v, long lo, long hi) {
        return static_cast<long>(std::clamp(v, std::int64_t{lo}, std::int64_t{hi}));
    };
    const long left = within(window.left, 0, width);
    const long top = within(window.top, 0, height);
    return {left, top, within(window.right, left, width), within(window.bottom, top, height)};
}

// Whether the part holds all of the text that lies inside the window.
bool covers(const TextPart& part, const TextWindow& window) {
    const Cut wanted = cut_to(window, part.text_width, part.text_height);
    if (wanted.left == wanted.right || wanted.top == wanted.bottom) return true;
    return part.left <= wanted.left && wanted.right <= part.left + part.image.width && part.top <= wanted.top &&
           wanted.bottom <= part.top + part.image.height;
}

}  // namespace

TextImage compose_text(GlyphSource& glyphs, int size_pt, int style, std::u16string_view text) {
    return compose_text_part(glyphs, size_pt, style, text, whole_text).image;
}

TextPart compose_text_part(GlyphSource& glyphs, int size_pt, int style, std::u16string_view text,
                           const TextWindow& window) {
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
        const std::optional<GlyphBox> g = glyphs.box(size_pt, glyph_style, ch);
        if (!g) continue;
        placed.push_back({ch, pen + g->left, g->top, g->width, g->height});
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

    TextPart part;
    if (max_x - min_x <= 0) return part;  // nothing to show, not even a line
    part.text_width = static_cast<int>(max_x - min_x);
    part.text_height = static_cast<int>(max_y - min_y);

    const Cut cut = cut_to(window, part.text_width, part.text_height);
    part.left = static_cast<int>(cut.left);
    part.top = static_cast<int>(cut.top);
    if (cut.left == cut.right || cut.top == cut.bottom) return part;  // none of it in the window
    TextImage& image = part.image;
    image.width = static_cast<int>(cut.right - cut.left);
    image.height = static_cast<int>(cut.bottom - cut.top);
    image.mask.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);

    // Where the pen's start and the top of the line lie in the part.
    const long x_start = -min_x - cut.left;
    const long y_start = -min_y - cut.top;
    for (const Placed& p : placed) {
        // The glyph's mask cut to the part.
        const long x0 = x_start + p.left;
        const long y0 = y_start + p.top;
        const long from_x = std::max(0L, -x0);
        const long from_y = std::max(0L, -y0);
        const long to_x = std::min(p.width, image.width - x0);
        const long to_y = std::min(p.height, image.height - y0);
        if (from_x >= to_x || from_y >= to_y) continue;
        // Only a glyph that lands in the part is asked for, as it is painted.
        const Glyph* g = glyphs.glyph(size_pt, glyph_style, p.ch);
        if (!g || g->width != p.width || g->height != p.height) continue;  // not the glyph it was
        or_rows(image.mask.data() + (y0 + from_y) * image.width + (x0 + from_x), image.width,
                g->mask.data() + from_y * g->width + from_x, g->width, to_x - from_x, to_y - from_y);
    }
    if (underline) draw_line(image, y_start + lines.underline_top, lines.thickness);
    if (strikethru) draw_line(image, y_start + lines.strikethrough_top, lines.thickness);
    find_ink_runs(image);
    return part;
}

std::size_t TextComposer::KeyHash::operator()(const KeyView& k) const noexcept {
    std::size_t h = std::hash<std::u16string_view>{}(k.text);
    return h ^ (static_cast<std::size_t>(k.size_pt) * static_cast<std::size_t>(0x9E3779B97F4A7C15ull)) ^
           (static_cast<std::size_t>(k.style) << 1);
}

namespace {

// What a kept part holds: its mask and its runs, which for a striped text
// take several times the mask's bytes.
std::size_t bytes_of(const TextPart& part) {
    return part.image.mask.size() + part.image.runs.size() * sizeof(InkRun);
}

}  // namespace

const TextPart& TextComposer::render(int size_pt, int style, std::u16string_view text, const TextWindow& window) {
    if (auto hit = cache_.find(KeyView{size_pt, style, text}); hit != cache_.end()) {
        if (covers(hit->second, window)) return hit->second;
        cache_bytes_ -= bytes_of(hit->second);
        cache_.erase(hit);
    }

    TextPart part = compose_text_part(glyphs_, size_pt, style, text, window);
    if (cache_.size() >= cache_limit || cache_bytes_ + bytes_of(part) > cache_byte_limit) {
        cache_.clear();
        cache_bytes_ = 0;
    }
    cache_bytes_ += bytes_of(part);
    return cache_.emplace(Key{size_pt, style, std::u16string(text)}, std::move(part)).first->second;
}

}  // namespace pompel
