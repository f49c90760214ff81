#include "image/box_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace pompel {

namespace {

// Each character of the block, from U+2500 on. Four letters give its arms
// up, right, down and left: 0 none, l light, h heavy, d double. The others
// are drawn whole: "-" and "|" with a count and a weight are dashed lines
// of that many dashes, "(" with two letters an arc towards those edges,
// "/", "\" and "X" diagonals.
constexpr std::array<std::string_view, 128> block = {
    "0l0l", "0h0h", "l0l0", "h0h0", "-3l",  "-3h",  "|3l",  "|3h",   // 2500
    "-4l",  "-4h",  "|4l",  "|4h",  "0ll0", "0hl0", "0lh0", "0hh0",  // 2508
    "00ll", "00lh", "00hl", "00hh", "ll00", "lh00", "hl00", "hh00",  // 2510
    "l00l", "l00h", "h00l", "h00h", "lll0", "lhl0", "hll0", "llh0",  // 2518
    "hlh0", "hhl0", "lhh0", "hhh0", "l0ll", "l0lh", "h0ll", "l0hl",  // 2520
    "h0hl", "h0lh", "l0hh", "h0hh", "0lll", "0llh", "0hll", "0hlh",  // 2528
    "0lhl", "0lhh", "0hhl", "0hhh", "ll0l", "ll0h", "lh0l", "lh0h",  // 2530
    "hl0l", "hl0h", "hh0l", "hh0h", "llll", "lllh", "lhll", "lhlh",  // 2538
    "hlll", "llhl", "hlhl", "hllh", "hhll", "llhh", "lhhl", "hhlh",  // 2540
    "lhhh", "hlhh", "hhhl", "hhhh", "-2l",  "-2h",  "|2l",  "|2h",   // 2548
    "0d0d", "d0d0", "0dl0", "0ld0", "0dd0", "00ld", "00dl", "00dd",  // 2550
    "ld00", "dl00", "dd00", "l00d", "d00l", "d00d", "ldl0", "dld0",  // 2558
    "ddd0", "l0ld", "d0dl", "d0dd", "0dld", "0ldl", "0ddd", "ld0d",  // 2560
    "dl0l", "dd0d", "ldld", "dldl", "dddd", "(dr",  "(dl",  "(ul",   // 2568
    "(ur",  "/",    "\\",   "X",    "000l", "l000", "0l00", "00l0",  // 2570
    "000h", "h000", "0h00", "00h0", "0h0l", "l0h0", "0l0h", "h0l0",  // 2578
};

enum Arm { up, right, down, left };

// One stroke across the arm's direction: where it starts, how thick it is,
// and which side of the middle it lies on (-1 before, 0 on, +1 after).
struct Stroke {
    int start;
    int width;
    int side;
};

class Cell {
public:
    Cell(int width, int height, int light, bool bold)
        : w_(width), h_(height), light_(bold ? 2 * light : light), heavy_(light_ + light), gap_(light) {
        mask_.assign(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0);
    }

    void fill(int x0, int y0, int x1, int y1) {  // [x0, x1) x [y0, y1), clipped
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, w_);
        y1 = std::min(y1, h_);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) mask_[static_cast<std::size_t>(y * w_ + x)] = 1;
    }
    void plot(int x, int y) { fill(x, y, x + 1, y + 1); }

    // The strokes of an arm of a weight, across a span of `size` pixels.
    std::vector<Stroke> strokes(char weight, int size) const {
        if (weight == 'l') return {{(size - light_) / 2, light_, 0}};
        if (weight == 'h') return {{(size - heavy_) / 2, heavy_, 0}};
        if (weight == 'd') {
            const int start = (size - 2 * light_ - gap_) / 2;
            return {{start, light_, -1}, {start + light_ + gap_, light_, +1}};
        }
        return {};
    }

    // Arms reach from the cell's edge into the middle. Where arms across
    // them are drawn, a stroke meets them: it runs on to the far side of
    // the crossing strokes, unless it is one of a double pair and an arm
    // leaves the crossing on its side, where it stops at the nearest one.
    void arms(std::string_view weights) {
        const std::vector<Stroke> across_x[2] = {strokes(weights[up], w_), strokes(weights[down], w_)};
        const std::vector<Stroke> across_y[2] = {strokes(weights[left], h_), strokes(weights[right], h_)};
        std::vector<Stroke> verticals = across_x[0];
        verticals.insert(verticals.end(), across_x[1].begin(), across_x[1].end());
        std::vector<Stroke> horizontals = across_y[0];
        horizontals.insert(horizontals.end(), across_y[1].begin(), across_y[1].end());

        // How far into the cell a stroke of an arm reaches, along the other
        // axis: for arms from the low edge its end, from the high edge its start.
        auto reach = [](const Stroke& s, const std::vector<Stroke>& crossing, bool side_has_arm, bool from_low,
                        int size) {
            if (crossing.empty()) return from_low ? (size - s.width) / 2 + s.width : (size - s.width) / 2;
            const bool stop_at_nearest = s.side != 0 && side_has_arm;
            int lo = crossing.front().start;
            int hi = crossing.front().start + crossing.front().width;
            int lo_end = hi;
            int hi_start = lo;
            for (const Stroke& c : crossing) {
                lo = std::min(lo, c.start);
                hi = std::max(hi, c.start + c.width);
                lo_end = std::min(lo_end, c.start + c.width);
                hi_start = std::max(hi_start, c.start);
            }
            if (from_low) return stop_at_nearest ? lo_end : hi;
            return stop_at_nearest ? hi_start : lo;
        };
        const bool has[4] = {weights[up] != '0', weights[right] != '0', weights[down] != '0', weights[left] != '0'};
        for (const Stroke& s : across_x[0]) {  // up: rows from 0
            const bool side = s.side < 0 ? has[left] : has[right];
            fill(s.start, 0, s.start + s.width, reach(s, horizontals, side, true, h_));
        }
        for (const Stroke& s : across_x[1]) {  // down: rows to the bottom
            const bool side = s.side < 0 ? has[left] : has[right];
            fill(s.start, reach(s, horizontals, side, false, h_), s.start + s.width, h_);
        }
        for (const Stroke& s : across_y[0]) {  // left: columns from 0
            const bool side = s.side < 0 ? has[up] : has[down];
            fill(0, s.start, reach(s, verticals, side, true, w_), s.start + s.width);
        }
        for (const Stroke& s : across_y[1]) {  // right: columns to the edge
            const bool side = s.side < 0 ? has[up] : has[down];
            fill(reach(s, verticals, side, false, w_), s.start, w_, s.start + s.width);
        }
    }

    // Dashes centred in equal parts of the cell, parted by gaps.
    void dashes(bool horizontal, int count, char weight) {
        const int size = horizontal ? w_ : h_;
        const Stroke s = strokes(weight, horizontal ? h_ : w_).front();
        const int gap = std::max(1, size / (2 * count));
        for (int i = 0; i < count; ++i) {
            const int from = i * size / count + gap / 2;
            const int to = (i + 1) * size / count - (gap - gap / 2);
            if (horizontal) {
                fill(from, s.start, to, s.start + s.width);
            } else {
                fill(s.start, from, s.start + s.width, to);
            }
        }
    }

    // A quarter circle from the middle of the right edge to the middle of
    // the bottom edge, mirrored towards the edges asked for.
    void arc(bool towards_up, bool towards_left) {
        const Stroke sx = strokes('l', w_).front();
        const Stroke sy = strokes('l', h_).front();
        const double cx = sx.start + sx.width / 2.0;  // the strokes' middle lines
        const double cy = sy.start + sy.width / 2.0;
        const double r = std::min(w_ - cx, h_ - cy);
        const double half = sx.width / 2.0;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                const double px = x + 0.5;
                const double py = y + 0.5;
                bool ink = false;
                if (px >= cx + r - 0.5 && std::abs(py - cy) < half) ink = true;   // on to the right edge
                if (py >= cy + r - 0.5 && std::abs(px - cx) < half) ink = true;   // on to the bottom edge
                if (px <= cx + r && py <= cy + r) {
                    const double d = std::hypot(px - (cx + r), py - (cy + r));
                    if (std::abs(d - r) < half + 0.25) ink = true;
                }
                if (!ink) continue;
                plot(towards_left ? w_ - 1 - x : x, towards_up ? h_ - 1 - y : y);
            }
        }
    }

    // A line corner to corner: rising (/) or falling (\).
    void diagonal(bool rising) {
        const double length = std::hypot(static_cast<double>(w_), static_cast<double>(h_));
        const double half = light_ / 2.0 + 0.25;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                const double px = x + 0.5;
                const double py = rising ? h_ - (y + 0.5) : y + 0.5;
                if (std::abs(px * h_ - py * w_) / length < half) plot(x, y);
            }
        }
    }

    Glyph take() {
        Glyph g;
        g.advance = w_;
        g.width = w_;
        g.height = h_;
        g.mask = std::move(mask_);
        return g;
    }

private:
    int w_;
    int h_;
    int light_;
    int heavy_;
    int gap_;
    std::vector<std::uint8_t> mask_;
};

}  // namespace

Glyph draw_box_character(char16_t ch, int width, int height, int light, bool bold) {
    Cell cell(width, height, std::max(light, 1), bold);
    const std::string_view shape = block[static_cast<std::size_t>(ch - BoxDrawingGlyphs::first) % block.size()];
    switch (shape[0]) {
        case '-':
        case '|':
            cell.dashes(shape[0] == '-', shape[1] - '0', shape[2]);
            break;
        case '(':
            cell.arc(shape[1] == 'u', shape[2] == 'l');
            break;
        case '/':
            cell.diagonal(true);
            break;
        case '\\':
            cell.diagonal(false);
            break;
        case 'X':
            cell.diagonal(true);
            cell.diagonal(false);
            break;
        default:
            cell.arms(shape);
            break;
    }
    return cell.take();
}

const Glyph* BoxDrawingGlyphs::glyph(int size_pt, int style, char16_t ch) {
    if (ch < first || ch > last) return font_.glyph(size_pt, style, ch);
    style &= glyph_styles;
    if (const Glyph* kept = drawn_.find(size_pt, style, ch)) return kept;

    const int width = cell_width(size_pt, style);
    const int height = font_.line_height(size_pt);
    if (width <= 0 || height <= 0) return font_.glyph(size_pt, style, ch);
    // About a twelfth of the line, as the face's own strokes are.
    const int light = std::max(1, (height + 6) / 12);
    return drawn_.keep(size_pt, style, ch, draw_box_character(ch, width, height, light, (style & style_bold) != 0));
}

std::optional<GlyphBox> BoxDrawingGlyphs::box(int size_pt, int style, char16_t ch) {
    if (ch < first || ch > last) return font_.box(size_pt, style, ch);
    style &= glyph_styles;
    const int width = cell_width(size_pt, style);
    const int height = font_.line_height(size_pt);
    if (width <= 0 || height <= 0) return font_.box(size_pt, style, ch);
    return GlyphBox{0, 0, width, width, height};
}

int BoxDrawingGlyphs::cell_width(int size_pt, int style) {
    const std::optional<GlyphBox> full_width = font_.box(size_pt, style, u'\u3000');
    return full_width ? full_width->advance : 0;
}

}  // namespace pompel
