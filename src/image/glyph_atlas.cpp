#include "image/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "image/pixel_loops.h"

namespace pompel {

namespace {

constexpr std::array<std::uint8_t, 4> magic = {'P', 'G', 'L', 'A'};

std::size_t mask_bytes(std::size_t width, std::size_t height) { return (width * height + 7) / 8; }

// A glyph's record before its mask: unit, left, top, advance, width, height.
constexpr std::size_t glyph_record_bytes = 6 * 2;

class Writer {
public:
    void u8(int v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(int v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void i16(int v) { u16(static_cast<int>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)))); }
    void bits(const std::vector<std::uint8_t>& mask) {
        std::uint8_t byte = 0;
        int bit = 0;
        for (const std::uint8_t v : mask) {
            if (v) byte = static_cast<std::uint8_t>(byte | (1u << bit));
            if (++bit == 8) {
                bytes_.push_back(byte);
                byte = 0;
                bit = 0;
            }
        }
        if (bit) bytes_.push_back(byte);
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads forward through the bytes; every read past their end fails and
// leaves the reader failed, so a parse checks once per record.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    bool at_end() const { return at_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }
    int u8() {
        if (!need(1)) return 0;
        return bytes_[at_++];
    }
    int u16() {
        const int low = u8();
        const int high = u8();
        return low | (high << 8);
    }
    int i16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(u16())); }
    std::span<const std::uint8_t> take(std::size_t n) {
        if (!need(n)) return {};
        const auto piece = bytes_.subspan(at_, n);
        at_ += n;
        return piece;
    }
    void fail() { ok_ = false; }

private:
    bool need(std::size_t n) {
        if (!ok_ || left() < n) ok_ = false;
        return ok_;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

std::vector<std::uint8_t> write_atlas(std::vector<AtlasFace> faces) {
    std::sort(faces.begin(), faces.end(), [](const AtlasFace& a, const AtlasFace& b) {
        return std::pair{a.size_pt, a.style} < std::pair{b.size_pt, b.style};
    });
    Writer out;
    for (const std::uint8_t m : magic) out.u8(m);
    out.u16(atlas_format::version);
    out.u16(static_cast<int>(faces.size()));
    for (AtlasFace& face : faces) {
        std::sort(face.glyphs.begin(), face.glyphs.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        out.u16(face.size_pt);
        out.u8(face.style);
        out.u8(0);
        out.i16(face.line_height);
        out.i16(face.lines.underline_top);
        out.i16(face.lines.strikethrough_top);
        out.i16(face.lines.thickness);
        out.u16(static_cast<int>(face.glyphs.size()));
        for (const auto& [ch, g] : face.glyphs) {
            out.u16(ch);
            out.i16(g.left);
            out.i16(g.top);
            out.i16(g.advance);
            out.u16(g.width);
            out.u16(g.height);
            out.bits(g.mask);
        }
    }
    return out.take();
}

std::vector<AtlasFace> collect_faces(GlyphSource& glyphs, std::span<const GlyphKey> wanted) {
    std::map<std::pair<int, int>, AtlasFace> faces;
    std::vector<GlyphKey> keys(wanted.begin(), wanted.end());
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const GlyphKey& key : keys) {
        AtlasFace& face = faces[{key.size_pt, key.style}];
        if (face.size_pt == 0) {
            face.size_pt = key.size_pt;
            face.style = key.style;
            face.line_height = glyphs.line_height(key.size_pt);
            face.lines = glyphs.text_lines(key.size_pt);
        }
        if (const Glyph* g = glyphs.glyph(key.size_pt, key.style, key.ch)) face.glyphs.emplace_back(key.ch, *g);
    }
    std::vector<AtlasFace> out;
    for (auto& [key, face] : faces) out.push_back(std::move(face));
    return out;
}

std::optional<AtlasGlyphSource> AtlasGlyphSource::parse(std::span<const std::uint8_t> bytes) {
    namespace f = atlas_format;
    Reader in(bytes);
    const auto head = in.take(magic.size());
    if (!in.ok() || !std::equal(head.begin(), head.end(), magic.begin())) return std::nullopt;
    if (in.u16() != f::version || !in.ok()) return std::nullopt;
    const int face_count = in.u16();

    AtlasGlyphSource atlas;
    for (int i = 0; i < face_count && in.ok(); ++i) {
        Face face;
        face.size_pt = in.u16();
        face.style = in.u8();
        const int reserved = in.u8();
        face.line_height = in.i16();
        face.lines.underline_top = in.i16();
        face.lines.strikethrough_top = in.i16();
        face.lines.thickness = in.i16();
        const int glyph_count = in.u16();
        if (!in.ok()) break;
        const bool sane = within(face.size_pt, f::min_size_pt, f::max_size_pt) &&
                          (face.style & ~glyph_styles) == 0 && reserved == 0 &&
                          within(face.line_height, 0, f::max_extent) &&
                          within(face.lines.underline_top, 0, f::max_extent) &&
                          within(face.lines.strikethrough_top, 0, f::max_extent) &&
                          within(face.lines.thickness, 0, f::max_extent);
        const bool in_order = atlas.faces_.empty() || std::pair{atlas.faces_.back().size_pt, atlas.faces_.back().style} <
                                                          std::pair{face.size_pt, face.style};
        // Faces of one size share their lines.
        const bool same_lines = atlas.faces_.empty() || atlas.faces_.back().size_pt != face.size_pt ||
                                (atlas.faces_.back().line_height == face.line_height &&
                                 atlas.faces_.back().lines == face.lines);
        if (!sane || !in_order || !same_lines) return std::nullopt;

        // The count is the file's word: reserve only what the bytes left can
        // hold, so that a short file cannot claim megabytes.
        const std::size_t room = std::min(static_cast<std::size_t>(glyph_count), in.left() / glyph_record_bytes);
        face.chars.reserve(room);
        face.glyphs.reserve(room);
        for (int j = 0; j < glyph_count && in.ok(); ++j) {
            const auto ch = static_cast<char16_t>(in.u16());
            Glyph g;
            g.left = in.i16();
            g.top = in.i16();
            g.advance = in.i16();
            g.width = in.u16();
            g.height = in.u16();
            if (!in.ok()) break;
            if (!within(g.left, -f::max_extent, f::max_extent) || !within(g.top, -f::max_extent, f::max_extent) ||
                !within(g.advance, 0, f::max_extent) || g.width > f::max_extent || g.height > f::max_extent ||
                (!face.chars.empty() && face.chars.back() >= ch))
                return std::nullopt;
            const auto w = static_cast<std::size_t>(g.width);
            const auto h = static_cast<std::size_t>(g.height);
            const auto packed = in.take(mask_bytes(w, h));
            if (!in.ok()) break;
            g.mask.resize(w * h);
            unpack_bits(packed, g.mask);
            face.chars.push_back(ch);
            face.glyphs.push_back(std::move(g));
        }
        atlas.faces_.push_back(std::move(face));
    }
    if (!in.ok() || !in.at_end()) return std::nullopt;
    return atlas;
}

const AtlasGlyphSource::Face* AtlasGlyphSource::face_of_size(int size_pt) const {
    const auto found = std::lower_bound(faces_.begin(), faces_.end(), size_pt,
                                        [](const Face& face, int size) { return face.size_pt < size; });
    return found != faces_.end() && found->size_pt == size_pt ? &*found : nullptr;
}

const Glyph* AtlasGlyphSource::glyph(int size_pt, int style, char16_t ch) {
    style &= glyph_styles;
    const auto face = std::lower_bound(faces_.begin(), faces_.end(), std::pair{size_pt, style},
                                       [](const Face& f, const std::pair<int, int>& key) {
                                           return std::pair{f.size_pt, f.style} < key;
                                       });
    if (face == faces_.end() || face->size_pt != size_pt || face->style != style) return nullptr;
    const auto at = std::lower_bound(face->chars.begin(), face->chars.end(), ch);
    if (at == face->chars.end() || *at != ch) return nullptr;
    return &face->glyphs[static_cast<std::size_t>(at - face->chars.begin())];
}

int AtlasGlyphSource::line_height(int size_pt) {
    const Face* face = face_of_size(size_pt);
    return face ? face->line_height : 0;
}

TextLines AtlasGlyphSource::text_lines(int size_pt) {
    const Face* face = face_of_size(size_pt);
    return face ? face->lines : TextLines{};
}

}  // namespace pompel
