/*
 * Exercises the camera's coordinate conversions and the components that run over time: Animator,
 * Animation and ParticleSystem. Each test builds one object, sets it up and reads its state back,
 * directly after a call or after a number of frames of 1/60 second. Setting the time scale to 0
 * separates what runs on unscaled time from what stops with the game.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void Frame() {
    Runtime::Step(1.0 / 60);
}

TEST(Camera, ConvertsBetweenWorldScreenAndViewportBothWays) {
    Screen::width = 1920;
    Screen::height = 1080;
    GameObject* go = GameObject::Create("cam");
    go->transform().SetPosition({10, 5, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographicSize(6);
    Vector3 topRight = cam->ViewportToWorldPoint({1, 1, 10});
    // The size is half the view's height, so half the width is 6 * 16 / 9, about 10.67, and the
    // corner lies near (20.67, 11). The z passed in is the distance from the camera, and 10 in
    // front of z = -10 is 0.
    EXPECT_NEAR(topRight.x, 10 + 6 * 16.f / 9.f, 1e-3f);
    EXPECT_NEAR(topRight.y, 11, 1e-4f);
    EXPECT_NEAR(topRight.z, 0, 1e-4f);
    Vector3 screen = cam->WorldToScreenPoint({10, 5, 0});
    EXPECT_NEAR(screen.x, 960, 1e-3f);
    EXPECT_NEAR(screen.y, 540, 1e-3f);
    EXPECT_NEAR(screen.z, 10, 1e-4f);
    Vector3 back = cam->ScreenToWorldPoint({100, 900, 10});
    Vector3 again = cam->WorldToScreenPoint(back);
    // There and back again must give the starting point. Two conversions add up more rounding, so
    // the tolerance is wider.
    EXPECT_NEAR(again.x, 100, 1e-2f);
    EXPECT_NEAR(again.y, 900, 1e-2f);
    EXPECT_NEAR(cam->ScreenToViewportPoint({480, 270}).x, 0.25f, 1e-6f);
}

TEST(Animator, PlaysNamedStatesWithTheirLengthsOnTheChosenClock) {
    GameObject* go = GameObject::Create("popup");
    auto* a = go->AddComponent<Animator>();
    a->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    a->AddState({"Open", 0.5f, false, Vector3{0.5f, 0.5f, 1}, Vector3{1, 1, 1}, {}, {}});
    a->AddState({"Close", 0.25f, false, Vector3{1, 1, 1}, Vector3{0, 0, 1}, {}, {}});
    // Adding states starts none of them.
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(0).empty());
    a->Play("Open");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].length, 0.5f);
    // Play applies the first scale at once, without waiting for a frame, so a popup does not show
    // up at full size first.
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.5f);
    Time::timeScale = 0.f;
    // One second of frames, twice the length of "Open", so the state has reached its end and holds
    // the last scale.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.f) << "unscaled states run while paused";
    a->Play("Missing");
    // An unknown name leaves the current state as it was.
    EXPECT_EQ(a->currentState(), "Open");
    a->Play("Close");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.25f);
}

TEST(Animation, ClipsPlayStopAndEndOnScaledTime) {
    GameObject* go = GameObject::Create("anim");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip({"pulse", 0.5f, WrapMode::Loop}, "pulse");
    anim->AddClip({"pop", 0.2f, WrapMode::Once}, "pop");
    Frame();
    EXPECT_TRUE(anim->IsPlaying("pulse")) << "the first clip plays automatically";
    EXPECT_TRUE(anim->Play("pop"));
    EXPECT_FALSE(anim->IsPlaying("pulse"));
    // A failed Play returns false and does not disturb "pop", whose time goes on in the checks
    // below.
    EXPECT_FALSE(anim->Play("nothing"));
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_NEAR((*anim)["pop"]->time, 6.f / 60.f, 1e-4f);
    // 18 frames in all make 0.3 seconds, past the clip's 0.2.
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_FALSE(anim->isPlaying()) << "a clip that does not loop ends";
    anim->Play("pulse");
    Time::timeScale = 0.f;
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(anim->IsPlaying("pulse"));
    // Play started the clip from 0, and with the time scale at 0 it stays there while still
    // counting as playing.
    EXPECT_FLOAT_EQ((*anim)["pulse"]->time, 0.f) << "scaled time holds while paused";
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST(ParticleSystem, PlaysStopsAndRunsOut) {
    GameObject* go = GameObject::Create("sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    // The burst is out as soon as the component is added, before the first frame.
    EXPECT_EQ(ps->particleCount(), ps->burstCount());
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "live sparks keep it playing";
    // Two seconds are enough for the burst to die out once nothing more is emitted.
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_FALSE(ps->isPlaying());
    ps->SetLoop(true);
    ps->SetRateOverTime(60);
    ps->Play();
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_TRUE(ps->isPlaying());
    // The same two seconds have passed since Play, so sparks alive now show that a looping system
    // goes on emitting.
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop();
    // Stop alone would leave the live sparks playing; clearing them ends it without a frame.
    ps->Clear();
    EXPECT_FALSE(ps->isPlaying());
}

} // namespace
