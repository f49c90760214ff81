#pragma once
// The desktop's glyphs: single characters rendered by SDL_ttf from one
// fixed-pitch face at 96 dots per inch, hard-edged (Solid), so the same
// character always gives the same pixels. Glyphs are kept once rendered.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/glyph_cache.h"
#include "image/glyph_source.h"
#include "image/text_composer.h"

namespace pompel {

class TtfGlyphSource final : public GlyphSource {
public:
    // Reads the whole font file, and never again: a package upgrade may
    // remove or truncate it while the game runs. Faces are opened from that
    // copy, per size, on first use.
    // Throws std::runtime_error if the file cannot be read or SDL_ttf
    // cannot start, and later if the copy cannot be opened as a face.
    explicit TtfGlyphSource(std::string font_path);
    ~TtfGlyphSource() override;
    TtfGlyphSource(const TtfGlyphSource&) = delete;
    TtfGlyphSource& operator=(const TtfGlyphSource&) = delete;

    // A surrogate unit has no character of its own: it gets U+FFFD's glyph.
    const Glyph* glyph(int size_pt, int style, char16_t ch) override;
    // Measured by SDL_ttf without rendering, and kept.
    std::optional<GlyphBox> box(int size_pt, int style, char16_t ch) override;
    int line_height(int size_pt) override;
    TextLines text_lines(int size_pt) override;

    // SDL_ttf's own Solid render of a whole text: what composed texts are
    // checked against.
    TextImage render_whole(int size_pt, int style, std::u16string_view text);
    // Width in pixels of the text in plain style, as SDL_ttf measures it.
    int width(int size_pt, std::u16string_view text);

    const std::string& font_path() const { return font_path_; }

    // An open face holds the font's tables and SDL_ttf's own glyphs, most
    // of a megabyte. The game draws at five sizes; a mark-up can ask for
    // every size from 1 to 320 pt. Past this many, the faces are closed and
    // opened again as asked for; the glyphs made are kept all the same.
    static constexpr std::size_t max_open_faces = 8;
    std::size_t open_faces() const { return faces_.size(); }

private:
    struct Face;
    Face& face(int size_pt);

    std::string font_path_;
    // The file's bytes, read rather than mapped: a mapped file that is
    // truncated under us would end the process at its next glyph.
    std::vector<char> font_file_;
    std::map<int, std::unique_ptr<Face>> faces_;  // by size, at most max_open_faces
    GlyphCache glyphs_;
    BoxCache boxes_;  // of glyphs measured and not rendered
};

}  // namespace pompel
