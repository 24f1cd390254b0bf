/*
 * Compares the size SvgArt reads from an SVG with the size SDL_image gives the same file when it
 * rasterises it. No expected numbers are written down: the rasteriser is the reference, for a
 * table of small root elements and for the game's own pictures alike.
 */
#include "engine/render/SvgArt.h"
#include "support/TempDataDir.h"

#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The size the rasteriser itself gives the document when drawn at its natural size.
std::pair<int, int> RasterisedSize(const fs::path& file) {
    // A file that can't be loaded counts as 0 x 0, so the size comparison reports it without a
    // null surface being touched.
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s)
        return {0, 0};
    std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

// A failed ASSERT leaves this helper and not the caller's loop, so one bad file doesn't hide the
// results of the rest.
void ExpectSameSizeAsRasterised(const fs::path& file) {
    std::string error;
    auto art = engine::SvgArt::Read(file, error);
    ASSERT_TRUE(art) << file << " " << error;
    EXPECT_EQ(std::make_pair(art->width(), art->height()), RasterisedSize(file)) << file;
}

TEST(SvgArt, ItsNaturalSizeIsTheRasterisersForEveryRootForm) {
    railfort::testing::TempDataDir dir;
    // Each root is left open; the loop adds a rectangle and the closing tag. The stroke-width case
    // would catch a search for "width" that stops inside a longer attribute name, and sizes such
    // as 10.5 by 7.2 test the rounding.
    const char* const roots[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40" viewBox="0 0 60 20">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5,-5 33.5 12.2">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width='64px' height='32px'>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" width = "10.5" height="7.2">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20mm" height="10mm">)",
        R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="50%" viewBox="0 0 80 40">)",
    };
    int n = 0;
    for (const char* root : roots) {
        // The counter gives each document its own file, so no case reads another's text.
        const fs::path file = dir.path() / ("art" + std::to_string(n++) + ".svg");
        std::ofstream(file) << root << R"(<rect x="1" y="1" width="8" height="6" fill="#f4c542"/></svg>)";
        ExpectSameSizeAsRasterised(file);
    }
}

TEST(SvgArt, EveryPictureOfTheGameReadsAtTheRasterisersSize) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(RAILFORT_TEST_SOURCE_DIR) / "data"))
        if (entry.path().extension() == ".svg")
            ExpectSameSizeAsRasterised(entry.path());
}

} // namespace
