// The icons that the package installs and the page shows, as pompel-icons
// writes them: the window icon's rows in the palette, black where the icon
// has nothing, at 32 pixels and at 128, 192 and 512 with each icon pixel a
// 4, 6 or 16 pixels square.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "image/colour.h"
#include "image/window_icon.h"
#include "support/png_io.h"

namespace pompel::e2e {
namespace {

using pompel::testing::Image;
using pompel::testing::read_png;

// The colour an icon row's character names: a palette number in hex.
Colour icon_colour(char c) { return palette_colour(c <= '9' ? c - '0' : c - 'a' + 10); }

std::optional<ExitStatus> run_icons_tool(const std::vector<std::string>& args, std::string* err = nullptr) {
    ChildProcess tool(POMPEL_ICONS_TOOL, args, {});
    const std::optional<ExitStatus> status = tool.wait_exit(milliseconds(10000));
    if (err) *err = tool.stderr_text();
    return status;
}

struct IconCase {
    const char* file;
    int scale;  // pixels a side per icon pixel
};

TEST(Icons, AreTheWindowIconAtEverySize) {
    const std::filesystem::path dir = std::filesystem::path(POMPEL_ARTIFACT_DIR) / "icons";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::optional<ExitStatus> status = run_icons_tool({dir.string()});
    ASSERT_TRUE(status && status->ok()) << (status ? describe(*status) : "did not end");

    for (const IconCase& c : {IconCase{"pompel-32.png", 1}, IconCase{"pompel-128.png", 4}, IconCase{"pompel-192.png", 6},
                              IconCase{"pompel-512.png", 16}}) {
        SCOPED_TRACE(c.file);
        const std::optional<Image> image = read_png((dir / c.file).string());
        ASSERT_TRUE(image) << "no readable " << c.file;
        ASSERT_EQ(image->width, icon_size * c.scale);
        ASSERT_EQ(image->height, icon_size * c.scale);
        int wrong = 0;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const Colour expected = icon_colour(icon_rows[static_cast<std::size_t>(y / c.scale)][x / c.scale]);
                const std::uint32_t actual = image->pixels[static_cast<std::size_t>(y * image->width + x)];
                if (actual != expected.argb() && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << actual << ", not "
                                  << expected.argb();
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels unlike the window icon";
    }
}

TEST(Icons, AMissingFolderOrArgumentFails) {
    std::string err;
    const std::optional<ExitStatus> no_folder = run_icons_tool({"/nonexistent/pompel-icons"}, &err);
    ASSERT_TRUE(no_folder);
    EXPECT_TRUE(no_folder->exited && no_folder->code == 1) << describe(*no_folder);
    EXPECT_NE(err.find("cannot write /nonexistent/pompel-icons/pompel-32.png"), std::string::npos) << err;

    const std::optional<ExitStatus> no_argument = run_icons_tool({});
    ASSERT_TRUE(no_argument);
    EXPECT_TRUE(no_argument->exited && no_argument->code == 2) << describe(*no_argument);
}

}  // namespace
}  // namespace pompel::e2e
