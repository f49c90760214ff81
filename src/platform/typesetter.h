#pragma once
// Turns text into glyph masks with SDL_ttf, at 96 dots per inch, in one
// fixed-pitch face. Rendering is hard-edged (no anti-aliasing), so the same
// text always gives the same pixels. Rendered texts are cached: most of a
// frame's texts are the same as in the frame before.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pompel {

// Font style bits, as the mark-up's style command numbers them.
inline constexpr int style_bold = 1;
inline constexpr int style_italic = 2;
inline constexpr int style_strikethru = 4;
inline constexpr int style_underline = 8;

// A rendered text: one byte per pixel, non-zero where a glyph covers it.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> mask;
};

class Typesetter {
public:
    // Opens nothing yet; faces are opened per size on first use.
    // Throws std::runtime_error if SDL_ttf cannot start.
    explicit Typesetter(std::string font_path);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // The text at the given size in points and style bits. The reference is
    // valid until the next call.
    const TextImage& render(int size_pt, int style, std::u16string_view text);
    // Line height in pixels at the given size.
    int height(int size_pt);
    // Width in pixels of the text in plain style.
    int width(int size_pt, std::u16string_view text);

    const std::string& font_path() const { return font_path_; }

private:
    struct Face;
    Face& face(int size_pt);

    struct Key {
        int size_pt;
        int style;
        std::u16string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    // Bounded in entries and in mask bytes, so that no sequence of texts can
    // grow it without end. A whole frame's texts take a few tens of KB.
    static constexpr std::size_t cache_limit = 512;
    static constexpr std::size_t cache_byte_limit = std::size_t{8} << 20;

    std::string font_path_;
    std::map<int, std::unique_ptr<Face>> faces_;
    std::unordered_map<Key, TextImage, KeyHash> cache_;
    std::size_t cache_bytes_ = 0;
    TextImage uncached_;  // a text too large to keep, valid until the next call
};

// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
std::string to_utf8(std::u16string_view text);

}  // namespace pompel
