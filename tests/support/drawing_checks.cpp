#include "support/drawing_checks.h"

#include <algorithm>
#include <ostream>

#include "image/utf8.h"
#include "support/shared_font.h"

namespace pompel::testing {

namespace {

Box clipped(Box box) {
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.right = std::min(box.right, Surface::width - 1);
    box.bottom = std::min(box.bottom, Surface::height - 1);
    return box;
}

Box intersection(const Box& a, const Box& b) {
    return clipped({std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)});
}

std::string describe(Colour c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

std::string describe(const Stamp& stamp) {
    return "\"" + to_utf8(stamp.text) + "\" at (" + std::to_string(stamp.x) + ", " + std::to_string(stamp.y) +
           ") in " + describe(stamp.colour);
}

}  // namespace

std::optional<Box> bounds_of(const Surface& surface, Colour colour, Box within) {
    within = clipped(within);
    std::optional<Box> found;
    for (int y = within.top; y <= within.bottom; ++y) {
        for (int x = within.left; x <= within.right; ++x) {
            if (surface.colour_at(x, y) != colour) continue;
            if (!found) {
                found = Box{x, y, x, y};
            } else {
                found->left = std::min(found->left, x);
                found->right = std::max(found->right, x);
                found->top = std::min(found->top, y);
                found->bottom = std::max(found->bottom, y);
            }
        }
    }
    return found;
}

Ink::Ink(const Stamp& stamp) : covered_(static_cast<std::size_t>(Surface::width * Surface::height)) {
    Surface scratch(shared_glyphs());
    scratch.Cls();
    scratch.ForeColor = Colour{255, 255, 255};
    scratch.FontSize = stamp.size;
    scratch.FontBold = (stamp.styles & style_bold) != 0;
    scratch.FontItalic = (stamp.styles & style_italic) != 0;
    scratch.FontStrikethru = (stamp.styles & style_strikethru) != 0;
    scratch.FontUnderline = (stamp.styles & style_underline) != 0;
    scratch.CurrentX = stamp.x;
    scratch.CurrentY = stamp.y;
    scratch.Print(stamp.text);

    const TextImage image = compose_text(
        shared_glyphs(), std::clamp(stamp.size, Surface::min_font_size, Surface::max_font_size), stamp.styles, stamp.text);
    box_ = {stamp.x, stamp.y, stamp.x + image.width - 1, stamp.y + image.height - 1};
    for (int y = 0; y < Surface::height; ++y) {
        for (int x = 0; x < Surface::width; ++x) {
            if (scratch.colour_at(x, y) != Colour{255, 255, 255}) continue;
            covered_[static_cast<std::size_t>(y * Surface::width + x)] = true;
            ++pixel_count_;
        }
    }
}

bool Ink::covers(int x, int y) const {
    if (x < 0 || y < 0 || x >= Surface::width || y >= Surface::height) return false;
    return covered_[static_cast<std::size_t>(y * Surface::width + x)];
}

::testing::AssertionResult shows_text(const Surface& surface, const Stamp& stamp, Box clip) {
    const Ink ink(stamp);
    if (ink.pixel_count() == 0) return ::testing::AssertionFailure() << describe(stamp) << " has no glyph pixels";
    const Box area = intersection(ink.box(), clip);
    int missing = 0;
    int extra = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            const bool coloured = surface.colour_at(x, y) == stamp.colour;
            if (ink.covers(x, y) && !coloured) ++missing;
            if (!ink.covers(x, y) && coloured) ++extra;
        }
    }
    if (missing == 0 && extra == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(stamp) << " in the box " << area << ": " << missing
                                         << " glyph pixels not in its colour, " << extra
                                         << " pixels of its colour where it has no glyph";
}

::testing::AssertionResult shows_layers(const Surface& surface, std::span<const Stamp> in_drawing_order) {
    std::vector<Ink> inks;
    for (const Stamp& stamp : in_drawing_order) inks.emplace_back(stamp);
    for (std::size_t i = 0; i < inks.size(); ++i) {
        const Stamp& stamp = in_drawing_order[i];
        if (inks[i].pixel_count() == 0)
            return ::testing::AssertionFailure() << describe(stamp) << " has no glyph pixels";
        int wrong = 0;
        int seen = 0;
        const Box area = clipped(inks[i].box());
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                if (!inks[i].covers(x, y)) continue;
                const bool hidden = std::any_of(inks.begin() + static_cast<std::ptrdiff_t>(i) + 1, inks.end(),
                                                [&](const Ink& later) { return later.covers(x, y); });
                if (hidden) continue;
                ++seen;
                if (surface.colour_at(x, y) != stamp.colour) ++wrong;
            }
        }
        if (seen == 0) return ::testing::AssertionFailure() << describe(stamp) << " is wholly covered by later texts";
        if (wrong > 0)
            return ::testing::AssertionFailure()
                   << describe(stamp) << ": " << wrong << " of its " << seen << " visible glyph pixels are not its colour";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pompel::testing
