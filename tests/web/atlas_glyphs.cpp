#include "atlas_glyphs.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/glyph_atlas.h"
#include "support/scripted_platform.h"

namespace pompel::testing {

namespace {

std::optional<AtlasGlyphSource>& shared_atlas() {
    static std::optional<AtlasGlyphSource> atlas;
    return atlas;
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
    shared_atlas() = AtlasGlyphSource::parse(bytes);
    if (!shared_atlas()) std::fprintf(stderr, "%s is not a glyph atlas this build can read\n", path);
    return shared_atlas().has_value();
}

GlyphSource& shared_glyphs() {
    if (!shared_atlas()) {
        std::fputs("the glyph atlas was not loaded\n", stderr);
        std::abort();
    }
    return *shared_atlas();
}

}  // namespace pompel::testing
