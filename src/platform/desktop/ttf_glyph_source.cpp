#include "platform/desktop/ttf_glyph_source.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "image/utf8.h"

namespace pompel {

namespace {

constexpr unsigned dpi = 96;  // the layouts are measured at 96 dots per inch

int ttf_style(int style) {
    int s = TTF_STYLE_NORMAL;
    if (style & style_bold) s |= TTF_STYLE_BOLD;
    if (style & style_italic) s |= TTF_STYLE_ITALIC;
    if (style & style_strikethru) s |= TTF_STYLE_STRIKETHROUGH;
    if (style & style_underline) s |= TTF_STYLE_UNDERLINE;
    return s;
}

// A Solid render as a 0/1 mask. Its 8-bit surface has index 0 for the
// background and 1 for ink.
TextImage solid_render(TTF_Font* font, const std::string& utf8) {
    TextImage image;
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return image;
    image.width = rendered->w;
    image.height = rendered->h;
    image.mask.resize(static_cast<std::size_t>(rendered->w) * static_cast<std::size_t>(rendered->h));
    const auto* rows = static_cast<const std::uint8_t*>(rendered->pixels);
    auto out = image.mask.begin();
    for (int y = 0; y < rendered->h; ++y) {
        const std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * rendered->pitch;
        out = std::transform(row, row + rendered->w, out, [](std::uint8_t v) { return std::uint8_t{v != 0}; });
    }
    SDL_FreeSurface(rendered);
    return image;
}

// In as few reads as the file's size allows, and on past it should the file
// have grown: the face is some 6 MB, and a character at a time took a dozen
// milliseconds of the start.
std::vector<char> read_whole(const std::string& path) {
    constexpr std::size_t more = 1 << 16;
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    // One byte over, so that the first read already meets the end.
    std::vector<char> bytes(unknown ? more : static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    while (file.is_open()) {
        if (got == bytes.size()) bytes.resize(got + more);
        file.read(bytes.data() + got, static_cast<std::streamsize>(bytes.size() - got));
        got += static_cast<std::size_t>(file.gcount());
        if (!file) break;
    }
    if (!file.is_open() || file.bad())
        throw std::runtime_error("cannot read font " + path + ": " + std::strerror(errno != 0 ? errno : EIO));
    bytes.resize(got);
    return bytes;
}

}  // namespace

struct TtfGlyphSource::Face {
    TTF_Font* font = nullptr;
    std::optional<TextLines> lines;  // measured on first use
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

TtfGlyphSource::TtfGlyphSource(std::string font_path)
    : font_path_(std::move(font_path)), font_file_(read_whole(font_path_)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

TtfGlyphSource::~TtfGlyphSource() {
    faces_.clear();
    TTF_Quit();
}

TtfGlyphSource::Face& TtfGlyphSource::face(int size_pt) {
    auto found = faces_.find(size_pt);
    if (found != faces_.end()) return *found->second;
    if (faces_.size() >= max_open_faces) faces_.clear();
    auto face = std::make_unique<Face>();
    // One open face per size: TTF_SetFontSize would fall back to 72 dpi.
    // The face reads the copy in place, and frees only its reader.
    face->font = TTF_OpenFontDPIRW(SDL_RWFromConstMem(font_file_.data(), static_cast<int>(font_file_.size())), 1,
                                   size_pt, dpi, dpi);
    if (!face->font)
        throw std::runtime_error("cannot open font " + font_path_ + ": " + TTF_GetError());
    return *faces_.emplace(size_pt, std::move(face)).first->second;
}

int TtfGlyphSource::line_height(int size_pt) {
    TTF_Font* font = face(size_pt).font;
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    return TTF_FontHeight(font);
}

// SDL_ttf keeps its line positions to itself; they show in an underlined
// and a struck-through space, which has no ink of its own.
TextLines TtfGlyphSource::text_lines(int size_pt) {
    Face& f = face(size_pt);
    if (f.lines) return *f.lines;
    auto rows_of = [&](int style) {
        TTF_SetFontStyle(f.font, style);
        const TextImage line = solid_render(f.font, " ");
        int first = -1;
        int count = 0;
        for (int y = 0; y < line.height; ++y) {
            if (line.mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(line.width)] == 0) continue;
            if (first < 0) first = y;
            ++count;
        }
        return std::pair{std::max(first, 0), count};
    };
    const auto [underline_top, underline_rows] = rows_of(TTF_STYLE_UNDERLINE);
    const auto [strikethrough_top, strikethrough_rows] = rows_of(TTF_STYLE_STRIKETHROUGH);
    TTF_SetFontStyle(f.font, TTF_STYLE_NORMAL);
    f.lines = TextLines{underline_top, strikethrough_top, std::max(underline_rows, strikethrough_rows)};
    return *f.lines;
}

namespace {

// A surrogate unit has no character of its own.
char16_t shown_for(char16_t ch) { return ch >= 0xD800 && ch <= 0xDFFF ? char16_t{0xFFFD} : ch; }

// Where the glyph of `shown` goes at the glyph style, as a Solid render of
// it alone lays it out: the render starts at the glyph's left edge where
// that lies left of the pen, and at its top where that lies above the
// face's ascent, and its image is as large as SDL_ttf measures the text.
// The pen moves as HarfBuzz lays a whole text out: by the plain advance,
// since synthetic bold widens a glyph but not its place. Leaves the font
// in the glyph style.
GlyphBox measure(TTF_Font* font, int style, char16_t shown, const std::string& utf8) {
    GlyphBox b;
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    int min_x = 0;
    int max_x = 0;
    int min_y = 0;
    int max_y = 0;
    if (TTF_GlyphMetrics(font, shown, &min_x, &max_x, &min_y, &max_y, &b.advance) != 0) b.advance = 0;
    b.advance = std::max(b.advance, 0);
    TTF_SetFontStyle(font, ttf_style(style));
    if (TTF_GlyphMetrics(font, shown, &min_x, &max_x, &min_y, &max_y, nullptr) != 0) return b;
    b.left = std::min(0, min_x);
    b.top = std::min(0, TTF_FontAscent(font) - max_y);
    // A text of no width renders as nothing at all.
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0 && w > 0) {
        b.width = w;
        b.height = h;
    }
    return b;
}

}  // namespace

const Glyph* TtfGlyphSource::glyph(int size_pt, int style, char16_t ch) {
    style &= glyph_styles;
    if (const Glyph* kept = glyphs_.find(size_pt, style, ch)) return kept;

    const char16_t shown = shown_for(ch);
    const std::string utf8 = to_utf8(std::u16string_view(&shown, 1));
    TTF_Font* font = face(size_pt).font;
    const GlyphBox b = measure(font, style, shown, utf8);
    Glyph g{b.left, b.top, b.advance, 0, 0, {}};
    if (b.width > 0) {
        TextImage image = solid_render(font, utf8);
        g.width = image.width;
        g.height = image.height;
        g.mask = std::move(image.mask);
    }
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    return glyphs_.keep(size_pt, style, ch, std::move(g));
}

std::optional<GlyphBox> TtfGlyphSource::box(int size_pt, int style, char16_t ch) {
    style &= glyph_styles;
    if (const Glyph* kept = glyphs_.find(size_pt, style, ch)) return box_of(*kept);

    if (const GlyphBox* kept = boxes_.find(size_pt, style, ch)) return *kept;

    const char16_t shown = shown_for(ch);
    TTF_Font* font = face(size_pt).font;
    const GlyphBox b = measure(font, style, shown, to_utf8(std::u16string_view(&shown, 1)));
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    boxes_.keep(size_pt, style, ch, b);
    return b;
}

TextImage TtfGlyphSource::render_whole(int size_pt, int style, std::u16string_view text) {
    TTF_Font* font = face(size_pt).font;
    TTF_SetFontStyle(font, ttf_style(style));
    TextImage image = text.empty() ? TextImage{} : solid_render(font, to_utf8(text));
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    find_ink_runs(image);
    return image;
}

int TtfGlyphSource::width(int size_pt, std::u16string_view text) {
    TTF_Font* font = face(size_pt).font;
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, to_utf8(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace pompel
