// Where the program looks for its message catalogues: beside the binary in
// the build tree, under share/locale once installed, in trees made here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "messages.h"

namespace pompel {
namespace {

namespace fs = std::filesystem;

class CatalogueDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pompel-catalogue-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path make_dir(const std::string& relative) const {
        fs::create_directories(root_ / relative);
        return root_ / relative;
    }
    fs::path make_file(const std::string& relative) const {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "x";
        return root_ / relative;
    }

    fs::path root_;
};

const fs::path from_bindir = "../share/locale";

TEST_F(CatalogueDir, BuildTreeKeepsThemBesideTheBinary) {
    make_file("build/pompel");
    const fs::path locale = make_dir("build/locale");
    EXPECT_EQ(catalogue_dir(root_ / "build/pompel", from_bindir), locale);
}

TEST_F(CatalogueDir, InstalledProgramFindsThemUnderItsPrefix) {
    for (const char* bindir : {"usr/bin", "usr/games"}) {
        SCOPED_TRACE(bindir);
        make_file(std::string(bindir) + "/pompel");
        const fs::path locale = make_dir("usr/share/locale");
        EXPECT_EQ(catalogue_dir(root_ / bindir / "pompel", from_bindir), locale);
    }
}

TEST_F(CatalogueDir, AFileNamedLocaleBesideTheBinaryIsNotTheirPlace) {
    // As /usr/bin/locale, the program that lists the locales.
    make_file("usr/bin/pompel");
    make_file("usr/bin/locale");
    const fs::path locale = make_dir("usr/share/locale");
    EXPECT_EQ(catalogue_dir(root_ / "usr/bin/pompel", from_bindir), locale);
}

TEST_F(CatalogueDir, NeitherPlaceLeavesTheSystemDefault) {
    make_file("opt/pompel/pompel");
    EXPECT_EQ(catalogue_dir(root_ / "opt/pompel/pompel", from_bindir), fs::path());
}

}  // namespace
}  // namespace pompel
