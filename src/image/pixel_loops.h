#pragma once
// The loops that only move pixels: a glyph's mask into a text's image, a
// mask's ink into runs, packed bits into a mask. They decide nothing about
// what is drawn, so they live in a file of their own, which the fuzz build
// leaves out of its coverage hooks (fuzz/coverage_ignorelist.txt): a hook
// on every pixel told the fuzzer nothing and took most of its time.

#include <cstddef>
#include <cstdint>
#include <span>

namespace pompel {

// ORs `height` rows of `width` bytes from src into dst; each buffer's rows
// lie `stride` bytes apart.
void or_rows(std::uint8_t* dst, std::ptrdiff_t dst_stride, const std::uint8_t* src, std::ptrdiff_t src_stride,
             std::ptrdiff_t width, std::ptrdiff_t height);

// One byte per bit, least significant bit first: 1 where the bit is set.
// `packed` holds at least (pixels.size() + 7) / 8 bytes.
void unpack_bits(std::span<const std::uint8_t> packed, std::span<std::uint8_t> pixels);

}  // namespace pompel
