// libFuzzer target: arbitrary mark-up and text through pml onto the retained
// image, from an arbitrary pen and font state, with a number field from
// splus appended to the text as the game's layouts do. Any crash, bad
// memory access, undefined behaviour or runaway allocation is a finding;
// so is a number field that breaks its contract, and a text whose part
// composed for the image differs there from the whole text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "draw/pml.h"
#include "draw/splus.h"
#include "markup_input.h"
#include "part_check.h"
#include "print_state.h"
#include "platform/desktop/font_lookup.h"
#include "image/surface.h"
#include "platform/desktop/desktop_glyphs.h"

using namespace pompel;

namespace {

DesktopGlyphs& desktop_glyphs() {
    static DesktopGlyphs glyphs = [] {
        const FontLookup font = find_font("ＭＳ ゴシック", u"ぽこりん┌│ｙ");
        if (!font.path) {
            std::fprintf(stderr, "markup fuzzer: no Japanese fixed-pitch font; install %.*s\n",
                         static_cast<int>(font_package.size()), font_package.data());
            std::exit(1);
        }
        return DesktopGlyphs(*font.path);
    }();
    return glyphs;
}

Surface& retained_image() {
    static Surface surface(desktop_glyphs().glyphs);
    static fuzz::PrintChecker checker(surface, desktop_glyphs().glyphs);
    surface.set_print_listener(&checker);
    return surface;
}

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "number field: %s\n", what);
    std::abort();
}

// Right-justified in exactly the field's width (capped), padded on the left
// with the pad character, and ending in the value's last digits.
void check_field(const fuzz::MarkupInput& in, std::u16string_view field) {
    if (in.width < 1) {
        if (!field.empty()) broken("a width below 1 must give an empty field");
        return;
    }
    const auto width = static_cast<std::size_t>(std::min(in.width, max_field_width));
    if (field.size() != width) broken("wrong length");
    const std::u16string digits = decimal(in.value);
    const std::size_t shown = std::min(width, digits.size());
    if (field.substr(width - shown) != std::u16string_view(digits).substr(digits.size() - shown))
        broken("the value's digits are not at the end");
    const char16_t pad = in.pad.value_or(u' ');
    for (std::size_t i = 0; i < width - shown; ++i)
        if (field[i] != pad) broken("the padding is not the pad character");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Surface& surface = retained_image();
    const fuzz::MarkupInput in =
        fuzz::read_markup_input(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::u16string pad = in.pad ? std::u16string(1, *in.pad) : std::u16string();
    const std::u16string field = splus(pad, in.value, in.width);
    check_field(in, field);

    fuzz::set_print_state(surface, in, Colour{in.red, in.green, in.blue});
    pml(surface, in.markup, in.text + field);
    return 0;
}
