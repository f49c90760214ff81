// What a player sees when the game cannot start: one line saying why, and
// exit status 1.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "run_once.h"
#include "support/shared_font.h"
#include "xvfb_server.h"

namespace pompel::e2e {
namespace {

// A display number that no X server on this machine answers to.
std::string unused_display() {
    for (int n = 4000;; ++n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
}

void expect_one_line_and_status_1(const Outcome& outcome, const std::string& must_say) {
    ASSERT_TRUE(outcome.status) << "the game did not end";
    EXPECT_TRUE(outcome.status->exited && outcome.status->code == 1) << describe(*outcome.status);
    const std::vector<std::string> lines = lines_of(outcome.err);
    ASSERT_EQ(lines.size(), 1u) << "stderr was:\n" << outcome.err;
    EXPECT_NE(lines[0].find(must_say), std::string::npos) << lines[0];
    EXPECT_EQ(outcome.out, "");
}

TEST(StartupErrors, NoDisplayGivesOneLineWithTheReason) {
    const TempDir session;  // a login session's runtime directory, with no display server in it
    struct Case {
        const char* what;
        EnvChanges env;
    };
    const Case cases[] = {
        {"DISPLAY unset", {{"DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", session.path()}}},
        {"DISPLAY unset, no runtime directory", {{"DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", std::nullopt}}},
        {"DISPLAY names no server", {{"DISPLAY", unused_display()}, {"XDG_RUNTIME_DIR", session.path()}}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        c.env["WAYLAND_DISPLAY"] = std::nullopt;
        c.env["SDL_VIDEODRIVER"] = std::nullopt;
        const Outcome outcome = run_once({}, c.env);
        expect_one_line_and_status_1(outcome, "no window could be opened");
        // ... and why: something follows the colon.
        const std::string line = lines_of(outcome.err).empty() ? "" : lines_of(outcome.err)[0];
        const std::size_t colon = line.find("opened: ");
        ASSERT_NE(colon, std::string::npos) << line;
        EXPECT_GT(line.size(), colon + 8) << line;
    }
}

// A screen of 8 bits would show every pixel of the picture as its
// palette's first colour.
TEST(StartupErrors, AScreenOfTooFewColoursGivesOneLine) {
    const XvfbServer xvfb("800x600x8");
    const Outcome outcome = run_once({}, {{"DISPLAY", xvfb.display_name()}, {"SDL_AUDIODRIVER", "dummy"}});
    expect_one_line_and_status_1(outcome, "depth of 8 bits per pixel is not supported");
}

TEST(StartupErrors, NoFittingFontNamesTheFontAndItsPackage) {
    const TempDir config;
    const std::string empty = config.write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n");
    // A display is there, so the font is all that is missing.
    const XvfbServer xvfb;
    const Outcome outcome = run_once({}, {{"FONTCONFIG_FILE", empty},
                                          {"DISPLAY", xvfb.display_name()},
                                          {"SDL_AUDIODRIVER", "dummy"}});
    expect_one_line_and_status_1(outcome, "fonts-ipafont-gothic");
    EXPECT_NE(outcome.err.find("ＭＳ ゴシック"), std::string::npos) << outcome.err;
}

// Flips a bit in every seventh byte of one table of a TrueType file, in
// place: the file keeps its size, and its directory is not touched.
void damage_table(const std::string& path, const std::string& tag) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto number = [&](std::size_t at, int size) {
        std::uint32_t n = 0;
        for (int i = 0; i < size; ++i) n = n << 8 | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
        return std::size_t{n};
    };
    // The table directory: a count at 4, then 16-byte records from 12 of
    // tag, checksum, offset and length.
    const std::size_t tables = number(4, 2);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (bytes.compare(record, 4, tag) != 0) continue;
        const std::size_t offset = number(record + 8, 4);
        const std::size_t length = number(record + 12, 4);
        for (std::size_t at = offset; at < offset + length; at += 7) bytes.at(at) ^= 0x10;
        file.seekp(0);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.good()) << "cannot write " << path;
        return;
    }
    FAIL() << path << " has no " << tag << " table";
}

// A copy of the game's font that still opens but no longer draws. Damaged
// outlines draw nothing, and fontconfig, which reads the character map only,
// offers the copy as it is. A damaged character map makes every character
// the face's box; fontconfig would see that, but not where its cache was
// made while the file was whole, and a file damaged in place keeps the
// cache.
TEST(StartupErrors, AFontThatDrawsNothingOrBoxesGivesOneLineNamingIt) {
    struct Case {
        const char* what;
        const char* table;         // the table damaged
        bool cached_while_whole;  // fontconfig's cache made before the damage
    };
    const Case cases[] = {
        {"outlines damaged", "glyf", false},
        {"character map damaged after the cache was made", "cmap", true},
    };
    const XvfbServer xvfb;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        std::filesystem::create_directory(dir.path() + "/fonts");
        const std::string copy = dir.path() + "/fonts/font.ttf";
        std::filesystem::copy_file(testing::shared_font().font_path(), copy);
        const std::string config = dir.write(
            "fonts.conf", "<?xml version=\"1.0\"?><fontconfig><dir>" + dir.path() + "/fonts</dir><cachedir>" +
                              dir.path() + "/cache</cachedir></fontconfig>\n");
        if (c.cached_while_whole) {
            // The game looks the font up before it opens a window: without a
            // display it makes the cache, finds the whole copy, and stops.
            const Outcome whole = run_once({}, {{"FONTCONFIG_FILE", config},
                                                {"DISPLAY", std::nullopt},
                                                {"WAYLAND_DISPLAY", std::nullopt},
                                                {"SDL_VIDEODRIVER", std::nullopt}});
            expect_one_line_and_status_1(whole, "no window could be opened");
        }
        ASSERT_NO_FATAL_FAILURE(damage_table(copy, c.table));
        const Outcome outcome = run_once({}, {{"FONTCONFIG_FILE", config},
                                              {"DISPLAY", xvfb.display_name()},
                                              {"SDL_AUDIODRIVER", "dummy"}});
        expect_one_line_and_status_1(outcome, "cannot draw \"ぽ\"; the file may be damaged");
        EXPECT_NE(outcome.err.find(copy), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("fonts-ipafont-gothic"), std::string::npos) << outcome.err;
    }
}

}  // namespace
}  // namespace pompel::e2e
