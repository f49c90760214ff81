// pompel: a bicycle shop's air pumper. The process entry finds the font,
// opens the window and hands both to the game's form, which runs until the
// window closes.

#include <libintl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "messages.h"
#include "options.h"
#include "image/utf8.h"
#include "platform/desktop/desktop_glyphs.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/face_check.h"
#include "platform/desktop/font_lookup.h"
#include "shell/form.h"

namespace {

// A sample of what the game prints: kana, kanji, full-width forms, box
// drawing and arrows. A face without these cannot draw the game.
constexpr std::u16string_view required_glyphs =
    u"ぽこりんぺたらん開店閉店最高収入円毎度、おおきに。プシュー｜↑↓パ～ン！┌─┐│└┘ｙ"
    u"カふわペ時間台数代金秒終業";

// What --help and --version print. Output that cannot be written is an
// error, as in every command-line tool: status 1 and one line saying why,
// never a silent success.
int print(const std::string& text) {
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    // A stream that failed without a reason failed in its input/output.
    const int why = errno != 0 ? errno : EIO;
    std::cerr << "pompel: " << pompel::format_message(gettext("write error: %s"), std::strerror(why)) << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    pompel::open_message_catalogue();
    const pompel::OptionsResult parsed = pompel::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "pompel: " << parsed.error << '\n';
        return 2;
    }
    const pompel::Options& options = *parsed.options;
    if (options.help) return print(pompel::usage_text());
    if (options.version) return print(std::string("pompel ") + POMPEL_VERSION + "\n");

    const pompel::FontLookup font = pompel::find_font(pompel::font_name, required_glyphs);
    if (!font.path) {
        std::cerr << "pompel: "
                  << pompel::format_message(
                         gettext("no fixed-pitch Japanese font found for \"%s\"; install the Debian package %s"),
                         pompel::font_name, std::string(pompel::font_package).c_str())
                  << '\n';
        return 1;
    }

    try {
        pompel::DesktopGlyphs desktop_glyphs(*font.path);
        if (const std::optional<char16_t> undrawn = pompel::first_undrawn(desktop_glyphs.font)) {
            std::cerr << "pompel: "
                      << pompel::format_message(
                             gettext("the Japanese font found for \"%s\" (%s) cannot draw \"%s\"; the file may be "
                                     "damaged: reinstall the Debian package %s"),
                             pompel::font_name, font.path->c_str(),
                             pompel::to_utf8(std::u16string_view(&*undrawn, 1)).c_str(),
                             std::string(pompel::font_package).c_str())
                      << '\n';
            return 1;
        }
        pompel::DesktopPlatform platform(desktop_glyphs.glyphs, options.scale);
        pompel::Form form(platform);
        platform.set_event_sink(form);
        form.load();
        platform.run();
    } catch (const pompel::StartupError& e) {
        using Kind = pompel::StartupError::Kind;
        const std::string line =
            e.kind == Kind::screen_depth
                ? pompel::format_message(gettext("the screen's depth of %d bits per pixel is not supported; the "
                                                 "game needs at least 15"),
                                         e.screen_depth)
            : e.kind == Kind::no_surface
                ? pompel::format_message(gettext("the window has nothing to draw on through SDL's %s video driver"),
                                         e.video_driver.c_str())
            : e.sdl_error.empty()
                ? gettext("no window could be opened: no display to open it on (is DISPLAY set?)")
                : pompel::format_message(gettext("no window could be opened: %s"), e.sdl_error.c_str());
        std::cerr << "pompel: " << line << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "pompel: " << e.what() << '\n';
        return 1;
    }
}
