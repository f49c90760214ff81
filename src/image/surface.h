#pragma once
// The retained image the game draws on: a 256 x 424 software framebuffer
// with the drawing state of a classic form (pen, colours, fill, line width,
// font). Every call draws at once into memory; the platform only copies the
// finished image to the window. Nothing here needs a window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/colour.h"
#include "image/glyph_source.h"
#include "image/ink_map.h"
#include "image/text_composer.h"

namespace pompel {

// How Line draws between its two corners.
enum class Shape {
    segment,     // a segment DrawWidth pixels wide
    box,         // the outline of the axis-aligned box
    filled_box,  // that box filled with the line's colour
};

// The second corner of a Line: absolute, or relative to the first corner.
struct Corner {
    int x = 0;
    int y = 0;
    bool relative = false;
};
constexpr Corner to(int x, int y) { return {x, y, false}; }
constexpr Corner step(int dx, int dy) { return {dx, dy, true}; }

// Told of every text a surface prints, as it prints it, so that a tool can
// list the texts a layout draws.
class PrintListener {
public:
    virtual ~PrintListener() = default;
    // The text as drawn: clamped size, all four style bits, cut to length.
    virtual void printed(int size_pt, int style, std::u16string_view text) = 0;
};

// FillStyle values.
inline constexpr int fill_solid = 0;
inline constexpr int fill_transparent = 1;

class Surface {
public:
    static constexpr int width = 256;
    static constexpr int height = 424;
    // Font sizes outside this range are drawn at its nearest end: a size of
    // 0 draws at 1 pt, and no size can ask for a glyph larger than the image.
    static constexpr int min_font_size = 1;
    static constexpr int max_font_size = 320;
    static constexpr int max_draw_width = 64;
    // Print draws at most this many characters of a text, so that no text
    // can ask for a glyph image of unbounded size. The game's longest is 31;
    // 256 characters of even the narrowest width (a pixel, from 2 pt up)
    // already span the whole image.
    static constexpr std::size_t max_print_length = 256;

    // Texts are composed from the source's glyphs.
    explicit Surface(GlyphSource& glyphs);

    // --- drawing state, kept from call to call and frame to frame ---
    Colour BackColor{0, 0, 0};        // what Cls fills with
    Colour ForeColor{0, 0, 0};        // text colour
    int FillStyle = fill_transparent;  // fill_solid or fill_transparent, for Circle
    Colour FillColor{0, 0, 0};        // inside of a solid Circle
    int DrawWidth = 1;                 // segment width in pixels
    int CurrentX = 0;                  // the pen
    int CurrentY = 0;
    std::string FontName;              // the face is the one found at start-up
    int FontSize = 9;                  // points at 96 dots per inch
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    bool FontUnderline = false;

    // Fills the image with BackColor and puts the pen at (0, 0).
    void Cls();
    // A segment, box or filled box from (x1, y1) to the second corner.
    // Both corner pixels belong to a box.
    void Line(int x1, int y1, Corner second, Colour colour, Shape shape = Shape::segment);
    // An ellipse outlined in colour around (cx, cy). With an aspect a < 1
    // the radii are r across and r*a down; with a > 1, r/a across and r down.
    // Filled with FillColor first when FillStyle is fill_solid.
    void Circle(int cx, int cy, double radius, Colour colour, std::optional<float> aspect = {});
    // Text with its top-left corner at the pen, in ForeColor and the current
    // font, painting only the glyphs. The pen moves to the end of the text.
    void Print(std::u16string_view text);

    // Reading the image.
    std::uint32_t pixel(int x, int y) const;  // 0xAARRGGBB; 0 outside the image
    Colour colour_at(int x, int y) const { return Colour::from_argb(pixel(x, y)); }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    // Changes whenever anything is drawn, so a presenter can skip a copy.
    std::uint64_t version() const { return version_; }
    // Where the image may differ from the colour Cls last filled it with.
    const InkMap& ink() const { return ink_; }

    // Null for no one; the listener must outlive its use.
    void set_print_listener(PrintListener* listener) { listener_ = listener; }

private:
    void plot(long x, long y, std::uint32_t argb);
    void fill_rect(long x1, long y1, long x2, long y2, std::uint32_t argb);
    void thick_segment(long x1, long y1, long x2, long y2, std::uint32_t argb);

    TextComposer composer_;
    PrintListener* listener_ = nullptr;
    std::vector<std::uint32_t> pixels_;
    InkMap ink_;
    std::uint64_t version_ = 0;
};

}  // namespace pompel
