#include "enemies/EnemyAnim.h"
#include "battle/CarFixture.h"
#include "enemies/EnemyAnimatorController.h"

#include "engine/render/Animator.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EnemyAnimTest : public cartest::CarTest {};

// Each switch loops its clip on track 1; a clip the figure lacks leaves the playing one alone.
TEST_F(EnemyAnimTest, EnemyAnimLoopsItsClipOnTrackOne) {
    engine::GameObject* go = engine::GameObject::Create("Figure");
    auto* figure = go->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData("Enemy");
    auto* clips = go->AddComponent<EnemyAnim>();
    driver.StepFrames(1);
    ASSERT_EQ(clips->anim.get(), figure);
    struct Case {
        void (EnemyAnim::*play)();
        const char* clip;
    };
    for (const Case& c : {Case{&EnemyAnim::RunAnim, "run"}, Case{&EnemyAnim::IdleAnim, "idle"},
                          Case{&EnemyAnim::SpawnAnim, "spawn"}, Case{&EnemyAnim::DieAnim, "die"}}) {
        (clips->*c.play)();
        auto entry = figure->animationState().GetCurrent(1);
        ASSERT_NE(entry, nullptr) << c.clip;
        EXPECT_EQ(entry->animation().name, c.clip);
        EXPECT_TRUE(entry->loop);
    }
    // The walker's figure names its attacks otherwise and has no hit clip.
    clips->HitAnim();
    EXPECT_EQ(figure->animationState().GetCurrent(1)->animation().name, "die");
}

// Each call raises its own parameter and lowers the ones it excludes; the others are kept.
TEST_F(EnemyAnimTest, EnemyAnimatorControllerSetsItsParameters) {
    engine::GameObject* go = engine::GameObject::Create("Figure");
    auto* controller = go->AddComponent<EnemyAnimatorController>();
    controller->anim = go->AddComponent<engine::Animator>();
    engine::Animator& a = *controller->anim;
    auto bools = [&] {
        std::string s;
        for (const char* p : {"spawn", "run", "attack", "idle", "getHit"})
            s += a.GetBool(p) ? '1' : '0';
        return s;
    };
    struct Case {
        void (EnemyAnimatorController::*call)();
        const char* after; // spawn run attack idle getHit
    };
    for (const Case& c : {Case{&EnemyAnimatorController::SpawnAnimation, "10000"},
                          Case{&EnemyAnimatorController::RunAnimation, "01000"},
                          Case{&EnemyAnimatorController::AttackAnimation, "00100"},
                          Case{&EnemyAnimatorController::IdleAnimation, "00010"},
                          Case{&EnemyAnimatorController::GetHitAnimation, "00011"},
                          Case{&EnemyAnimatorController::AttackAnimation, "00111"},
                          Case{&EnemyAnimatorController::SpawnAnimation, "10011"}}) {
        (controller->*c.call)();
        EXPECT_EQ(bools(), c.after);
    }
}

} // namespace
