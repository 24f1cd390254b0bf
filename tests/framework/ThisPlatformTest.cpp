/*
 * Feeds screen sizes through the engine's static width and height and checks the two shape tests
 * against a table. Both work from proportions: the long-phone test on height over width, the
 * tablet test on width over height.
 */
#include "framework/ThisPlatform.h"

#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ScreenCase {
    int width;
    int height;
    bool iphoneX;
    bool tablet;
};

class ScreenShape : public ::testing::TestWithParam<ScreenCase> {};

} // namespace

TEST_P(ScreenShape, Classifies) {
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    EXPECT_EQ(ThisPlatform::IsIphoneX(), GetParam().iphoneX);
    EXPECT_EQ(ThisPlatform::IsTablet(), GetParam().tablet);
}

// 2267 / 1080 is about 2.099 and misses the 2.1 limit. 7504 / 10000 rounds to 0.750 and counts as
// a tablet, while 7506 / 10000 rounds to 0.751 and does not.
INSTANTIATE_TEST_SUITE_P(Table, ScreenShape,
                         ::testing::Values(ScreenCase{1080, 2268, true, false},  // exactly 2.1
                                           ScreenCase{1080, 2267, false, false}, // just under
                                           ScreenCase{1080, 2400, true, false},
                                           ScreenCase{1080, 1920, false, false},
                                           ScreenCase{1536, 2048, false, true},
                                           ScreenCase{7504, 10000, false, true}, // rounds to 0.750
                                           ScreenCase{7506, 10000, false, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
