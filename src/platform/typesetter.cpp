#include "platform/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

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

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string to_utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        append_utf8(out, c);
    }
    return out;
}

struct Typesetter::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

Typesetter::Typesetter(std::string font_path) : font_path_(std::move(font_path)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

Typesetter::~Typesetter() {
    faces_.clear();
    TTF_Quit();
}

Typesetter::Face& Typesetter::face(int size_pt) {
    auto found = faces_.find(size_pt);
    if (found != faces_.end()) return *found->second;
    auto face = std::make_unique<Face>();
    // One open face per size: TTF_SetFontSize would fall back to 72 dpi.
    face->font = TTF_OpenFontDPI(font_path_.c_str(), size_pt, dpi, dpi);
    if (!face->font)
        throw std::runtime_error("cannot open font " + font_path_ + ": " + TTF_GetError());
    return *faces_.emplace(size_pt, std::move(face)).first->second;
}

int Typesetter::height(int size_pt) { return TTF_FontHeight(face(size_pt).font); }

int Typesetter::width(int size_pt, std::u16string_view text) {
    TTF_Font* font = face(size_pt).font;
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, to_utf8(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

std::size_t Typesetter::KeyHash::operator()(const Key& k) const noexcept {
    std::size_t h = std::hash<std::u16string>{}(k.text);
    return h ^ (static_cast<std::size_t>(k.size_pt) * std::size_t{0x9E3779B97F4A7C15}) ^
           (static_cast<std::size_t>(k.style) << 1);
}

const TextImage& Typesetter::render(int size_pt, int style, std::u16string_view text) {
    Key key{size_pt, style, std::u16string(text)};
    if (auto hit = cache_.find(key); hit != cache_.end()) return hit->second;

    TextImage image;
    if (!text.empty()) {
        TTF_Font* font = face(size_pt).font;
        TTF_SetFontStyle(font, ttf_style(style));
        SDL_Surface* glyphs = TTF_RenderUTF8_Solid(font, to_utf8(text).c_str(), SDL_Color{255, 255, 255, 255});
        if (glyphs) {
            // Solid rendering gives an 8-bit surface whose index 0 is the
            // background, so its rows already are the mask: copied whole,
            // not tested pixel by pixel.
            image.width = glyphs->w;
            image.height = glyphs->h;
            const auto row_bytes = static_cast<std::size_t>(glyphs->w);
            image.mask.resize(row_bytes * static_cast<std::size_t>(glyphs->h));
            const auto* rows = static_cast<const std::uint8_t*>(glyphs->pixels);
            for (int y = 0; y < glyphs->h; ++y) {
                std::copy_n(rows + static_cast<std::ptrdiff_t>(y) * glyphs->pitch, row_bytes,
                            image.mask.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row_bytes));
            }
            SDL_FreeSurface(glyphs);
        }
    }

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
