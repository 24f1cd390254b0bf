/*
 * Loads GameScene once per table row, gives the UI camera the row's aspect, steps one 1/60 s frame
 * and reads the match value the UI canvas then has.
 */
#include "framework/GameScene.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MatchCase {
    const char* name;
    float aspect;
    float match;
};

class CanvasMatch : public ::testing::TestWithParam<MatchCase> {};

} // namespace

TEST_P(CanvasMatch, FollowsHeightFromAspectTwoPointOne) {
    engine::SceneManager::LoadScene("GameScene");
    GameScene::main()->UICamera->SetAspect(GetParam().aspect);
    engine::Runtime::Step(1.0 / 60.0);
    // Exact comparison works because the rows expect plain 0 or 1: 2.09 still gives 0, and 2.1
    // itself already gives 1.
    EXPECT_EQ(GameScene::main()->UICanvas->matchWidthOrHeight(), GetParam().match);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasMatch,
                         ::testing::Values(MatchCase{"Exactly2_1", 2.1f, 1.f},
                                           MatchCase{"Just2_09", 2.09f, 0.f}, MatchCase{"Wide2_4", 2.4f, 1.f},
                                           MatchCase{"Usual16By9", 16.f / 9.f, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });
