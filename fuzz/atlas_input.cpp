#include "atlas_input.h"

namespace pompel::fuzz {

namespace {

constexpr std::size_t fixed_bytes = 4 + 4 + 4 + 1 + 2;

class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool has(std::size_t n) const { return bytes_.size() >= n; }
    std::uint32_t take(std::size_t n) {  // n bytes, little-endian; n <= 4
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= std::uint32_t{bytes_[i]} << (8 * i);
        bytes_ = bytes_.subspan(n);
        return v;
    }
    std::span<const std::uint8_t> rest() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
};

void put(std::vector<std::uint8_t>& out, std::uint32_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

AtlasInput read_atlas_input(std::span<const std::uint8_t> bytes) {
    AtlasInput in;
    Bytes b(bytes);
    if (!b.has(fixed_bytes)) return in;
    in.pen_x = static_cast<std::int32_t>(b.take(4));
    in.pen_y = static_cast<std::int32_t>(b.take(4));
    in.font_size = static_cast<std::int32_t>(b.take(4));
    in.style = static_cast<int>(b.take(1));
    std::size_t length = b.take(2);
    for (; length > 0 && b.has(2); --length) in.text += static_cast<char16_t>(b.take(2));
    in.atlas = b.rest();
    return in;
}

std::vector<std::uint8_t> write_atlas_input(const AtlasInput& in) {
    std::vector<std::uint8_t> out;
    put(out, static_cast<std::uint32_t>(in.pen_x), 4);
    put(out, static_cast<std::uint32_t>(in.pen_y), 4);
    put(out, static_cast<std::uint32_t>(in.font_size), 4);
    put(out, static_cast<std::uint32_t>(in.style), 1);
    put(out, static_cast<std::uint32_t>(in.text.size()), 2);
    for (const char16_t unit : in.text) put(out, unit, 2);
    out.insert(out.end(), in.atlas.begin(), in.atlas.end());
    return out;
}

}  // namespace pompel::fuzz
