#include "image/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>


namespace pompel {

Surface::Surface(GlyphSource& glyphs)
    : composer_(glyphs),
      pixels_(static_cast<std::size_t>(width) * height, Colour{}.argb()) {}

std::uint32_t Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels_[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
}

namespace {

// Cuts the segment to the box (Liang-Barsky); false when none of it is left.
bool cut_to_box(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                double bottom) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    const double ax = x1;
    const double ay = y1;
    x1 = ax + t0 * dx;
    y1 = ay + t0 * dy;
    x2 = ax + t1 * dx;
    y2 = ay + t1 * dy;
    return true;
}

// Walks the outline of the ellipse with radii rx and ry around (0, 0) as the
// midpoint algorithm does, through one quarter from the top (0, ry) to the
// right-hand end (rx, 0), calling visit(x, y) at each pixel. Each step goes
// to a neighbouring pixel, the one the ideal curve passes within half a
// pixel of: column by column while the curve is flatter than the diagonal,
// then row by row. The ends of the axes are thus flat runs, not one-pixel
// nubs.
template <typename Visit>
void walk_quarter_ellipse(double rx, double ry, Visit visit) {
    const long right = std::lround(rx);
    const long top = std::lround(ry);
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    // Negative outside the ellipse's curve, positive beyond it.
    auto beyond = [&](double x, double y) { return ry2 * x * x + rx2 * y * y - rx2 * ry2; };

    long x = 0;
    long y = top;
    visit(x, y);
    // A flat ellipse whose curve never leaves row 0 runs out along it.
    while (x < right && (y == 0 || ry2 * static_cast<double>(x) < rx2 * static_cast<double>(y))) {
        ++x;
        if (y > 0 && beyond(static_cast<double>(x), static_cast<double>(y) - 0.5) > 0) --y;
        visit(x, y);
    }
    while (y > 0) {
        --y;
        if (x < right && beyond(static_cast<double>(x) + 0.5, static_cast<double>(y)) < 0) ++x;
        visit(x, y);
    }
}

}  // namespace

void Surface::plot(long x, long y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels_[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] = argb;
}

// Both corners inclusive, in either order, clipped to the image.
void Surface::fill_rect(long x1, long y1, long x2, long y2, std::uint32_t argb) {
    const long left = std::max(std::min(x1, x2), 0L);
    const long right = std::min(std::max(x1, x2), long{width - 1});
    const long top = std::max(std::min(y1, y2), 0L);
    const long bottom = std::min(std::max(y1, y2), long{height - 1});
    if (left > right || top > bottom) return;
    for (long y = top; y <= bottom; ++y) {
        auto row = pixels_.begin() + y * width;
        std::fill(row + left, row + right + 1, argb);
    }
}

void Surface::Cls() {
    std::fill(pixels_.begin(), pixels_.end(), BackColor.argb());
    CurrentX = 0;
    CurrentY = 0;
    ++version_;
}

// A segment drawn with a round pen DrawWidth pixels across. Even widths
// have no centre pixel, so the pen reaches one pixel further up and left
// than down and right: a 4-pixel pen on row y covers rows y-2 to y+1.
void Surface::thick_segment(long x1, long y1, long x2, long y2, std::uint32_t argb) {
    const int w = std::clamp(DrawWidth, 1, max_draw_width);
    const int lo = -(w / 2);
    const int hi = (w - 1) / 2;
    const double centre = (lo + hi) / 2.0;
    const double reach = (w / 2.0) * (w / 2.0);
    // The pen's shape, worked out once for the segment rather than per point.
    std::vector<std::pair<int, int>> pen;
    for (int oy = lo; oy <= hi; ++oy) {
        for (int ox = lo; ox <= hi; ++ox) {
            const double dx = ox - centre;
            const double dy = oy - centre;
            if (dx * dx + dy * dy <= reach) pen.emplace_back(ox, oy);
        }
    }
    auto stamp = [&](long x, long y) {
        for (const auto& [ox, oy] : pen) plot(x + ox, y + oy, argb);
    };

    // A segment wholly beside the image and the pen's reach cannot touch it.
    const long margin = max_draw_width;
    if (std::max(x1, x2) < -margin || std::min(x1, x2) > width + margin || std::max(y1, y2) < -margin ||
        std::min(y1, y2) > height + margin)
        return;

    // An end this far out is first cut back to the image plus the pen's
    // reach: walking the whole int range pixel by pixel takes seconds. Every
    // segment of the game lies well within the limit, so its pixels never
    // depend on the cut.
    constexpr long walk_limit = 1L << 15;
    if (std::max({std::labs(x1), std::labs(y1), std::labs(x2), std::labs(y2)}) > walk_limit) {
        double ax = static_cast<double>(x1);
        double ay = static_cast<double>(y1);
        double bx = static_cast<double>(x2);
        double by = static_cast<double>(y2);
        const auto reach_out = static_cast<double>(margin);
        if (!cut_to_box(ax, ay, bx, by, -reach_out, -reach_out, width + reach_out, height + reach_out)) return;
        x1 = std::lround(ax);
        y1 = std::lround(ay);
        x2 = std::lround(bx);
        y2 = std::lround(by);
    }

    // Bresenham, both end points included. Only points within the pen's
    // reach of the image are stamped.
    const long dx = std::labs(x2 - x1);
    const long dy = -std::labs(y2 - y1);
    const long sx = x1 < x2 ? 1 : -1;
    const long sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    long x = x1;
    long y = y1;
    for (;;) {
        if (x >= -margin && y >= -margin && x < width + margin && y < height + margin) stamp(x, y);
        if (x == x2 && y == y2) break;
        const long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Surface::Line(int x1, int y1, Corner second, Colour colour, Shape shape) {
    const long ax = x1;
    const long ay = y1;
    const long bx = second.relative ? ax + second.x : long{second.x};
    const long by = second.relative ? ay + second.y : long{second.y};
    const std::uint32_t argb = colour.argb();
    switch (shape) {
        case Shape::segment:
            thick_segment(ax, ay, bx, by, argb);
            break;
        case Shape::box:
            fill_rect(ax, ay, bx, ay, argb);
            fill_rect(ax, by, bx, by, argb);
            fill_rect(ax, ay, ax, by, argb);
            fill_rect(bx, ay, bx, by, argb);
            break;
        case Shape::filled_box:
            fill_rect(ax, ay, bx, by, argb);
            break;
    }
    CurrentX = static_cast<int>(std::clamp(bx, long{INT32_MIN}, long{INT32_MAX}));
    CurrentY = static_cast<int>(std::clamp(by, long{INT32_MIN}, long{INT32_MAX}));
    ++version_;
}

void Surface::Circle(int cx, int cy, double radius, Colour colour, std::optional<float> aspect) {
    double rx = std::abs(radius);
    double ry = rx;
    if (aspect) {
        const double a = std::abs(static_cast<double>(*aspect));
        if (a < 1.0) {
            ry = rx * a;
        } else {
            rx = rx / a;
        }
    }
    // Radii beyond the image's diagonal would only waste time.
    rx = std::min(rx, 1024.0);
    ry = std::min(ry, 1024.0);

    // The inside as one span of pixels per row: pixel (x, y) is inside when
    // ((x-cx)/rx)^2 + ((y-cy)/ry)^2 <= 1. The outline lies on or just
    // outside its edge, so the two leave no gap.
    const long rows = static_cast<long>(std::floor(ry));
    auto half_width = [&](long dy) -> long {
        if (ry < 1.0) return static_cast<long>(std::floor(rx));
        const double t = static_cast<double>(dy) / ry;
        return static_cast<long>(std::floor(rx * std::sqrt(std::max(0.0, 1.0 - t * t)) + 1e-9));
    };

    if (FillStyle == fill_solid) {
        const std::uint32_t fill = FillColor.argb();
        for (long dy = -rows; dy <= rows; ++dy) {
            const long hw = half_width(dy);
            fill_rect(cx - hw, cy + dy, cx + hw, cy + dy, fill);
        }
    }

    // The outline over it, mirrored from one quarter into all four.
    const std::uint32_t ink = colour.argb();
    walk_quarter_ellipse(rx, ry, [&](long x, long y) {
        plot(cx - x, cy - y, ink);
        plot(cx + x, cy - y, ink);
        plot(cx - x, cy + y, ink);
        plot(cx + x, cy + y, ink);
    });
    ++version_;
}

void Surface::Print(std::u16string_view text) {
    int style = 0;
    if (FontBold) style |= style_bold;
    if (FontItalic) style |= style_italic;
    if (FontStrikethru) style |= style_strikethru;
    if (FontUnderline) style |= style_underline;
    const int size = std::clamp(FontSize, min_font_size, max_font_size);
    const std::u16string_view shown = text.substr(0, max_print_length);
    if (listener_) listener_->printed(size, style, shown);
    // Only what can land on the image is composed: the text's pixels that
    // lie in the image, in the text's own coordinates.
    const std::int64_t pen_x = CurrentX;
    const std::int64_t pen_y = CurrentY;
    const TextPart& part = composer_.render(size, style, shown, {-pen_x, -pen_y, width - pen_x, height - pen_y});

    const std::uint32_t ink = ForeColor.argb();
    const long left = long{CurrentX} + part.left;
    const long top = long{CurrentY} + part.top;
    for (const InkRun& run : part.image.runs) {
        const long y = top + run.y;
        if (y < 0 || y >= height) continue;
        const long x0 = std::max(left + run.x, 0L);
        const long x1 = std::min(left + run.x + run.length, long{width});
        if (x0 >= x1) continue;
        // Indexed from the row's start: the pen may lie left of the image.
        std::uint32_t* row = pixels_.data() + y * width;
        std::fill(row + x0, row + x1, ink);
    }
    CurrentX = static_cast<int>(std::clamp(pen_x + part.text_width, std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}));
    ++version_;
}

}  // namespace pompel
