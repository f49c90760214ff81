#include "atlas_glyphs.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/web/web_glyphs.h"
#include "support/shared_font.h"

namespace pompel::testing {

namespace {

std::optional<WebGlyphs>& shared_atlas() {
    static std::optional<WebGlyphs> glyphs;
    return glyphs;
}

}  // namespace

bool load_shared_atlas(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        std::fprintf(stderr, "cannot open the glyph atlas %s\n", path);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    std::optional<AtlasGlyphSource> parsed = AtlasGlyphSource::parse(bytes);
    if (!parsed) {
        std::fprintf(stderr, "%s is not a glyph atlas this build can read\n", path);
        return false;
    }
    shared_atlas().emplace(std::move(*parsed));
    return true;
}

GlyphSource& shared_glyphs() {
    if (!shared_atlas()) {
        std::fputs("the glyph atlas was not loaded\n", stderr);
        std::abort();
    }
    return shared_atlas()->glyphs;
}

}  // namespace pompel::testing
