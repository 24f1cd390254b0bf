/*
 * Tests three controls through their public calls and callbacks. Slider and Toggle respond at once
 * to their setters, so those tests need no frames; the SpinWheel turns over time and is stepped at
 * 60 frames a second until it stops. Listeners record what they hear, which checks the silent
 * cases as well.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpinWheel.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

TEST(Slider, ClampsRoundsAndNotifiesOnlyOnChange) {
    GameObject* go = GameObject::Create("slider");
    go->AddComponent<RectTransform>();
    auto* fill = GameObject::Create("fill", &go->transform())->AddComponent<RectTransform>();
    auto* s = go->AddComponent<Slider>();
    s->SetFillRect(fill);
    s->SetMinValue(0);
    s->SetMaxValue(5);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Clamped to 5 and reported. Setting 5 again changes nothing and is silent, and the change to
    // 1 is silent by request, so only 5 and 2.5 are heard.
    s->SetValue(7);
    s->SetValue(5);
    s->SetValueWithoutNotify(1);
    s->SetValue(2.5f);
    EXPECT_EQ(seen, (std::vector<float>{5.f, 2.5f}));
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
    s->SetWholeNumbers(true);
    s->SetValue(3.6f);
    EXPECT_FLOAT_EQ(s->value(), 4.f);
    // The minimum passes the old maximum of 5 until the next call raises that to 15; the value, 4
    // before, must end inside the new range.
    s->SetMinValue(10);
    s->SetMaxValue(15);
    EXPECT_FLOAT_EQ(s->value(), 10.f) << "a new range pulls the value in";
}

TEST(Toggle, GroupKeepsOneOnAndReportsChanges) {
    auto* group = GameObject::Create("tabs")->AddComponent<ToggleGroup>();
    auto* a = GameObject::Create("a")->AddComponent<Toggle>();
    auto* b = GameObject::Create("b")->AddComponent<Toggle>();
    a->SetGroup(group);
    // Switched off before joining, so that a alone is on when the group is complete.
    b->SetIsOnWithoutNotify(false);
    b->SetGroup(group);
    std::vector<bool> aSeen;
    a->onValueChanged.AddListener([&](bool v) { aSeen.push_back(v); });
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn()) << "the last toggle on in a strict group stays on";
    group->SetAllowSwitchOff(true);
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // One change only: the refused attempt to switch b off did not turn a back on.
    EXPECT_EQ(aSeen, std::vector<bool>{false});
}

TEST(SpinWheel, LandsOnTheDrawnPieceAndCallsBack) {
    // A fixed seed makes the drawn piece the same in each run.
    Random::InitState(7);
    GameObject* go = GameObject::Create("wheel");
    auto* wheel = go->AddComponent<SpinWheel>();
    wheel->SetPieces({{"gold", 100}, {"gem", 5}, {"hammer", 2}, {"skin", 1}, {"ticket", 3}, {"none", 0}});
    wheel->SetSpinDuration(2.f);
    int starts = 0;
    std::string ended;
    wheel->OnSpinStart([&] { ++starts; });
    wheel->OnSpinEnd([&](const WheelPiece& p) { ended = p.label; });
    Runtime::Step(1.0 / 60);
    wheel->Spin();
    wheel->Spin();
    EXPECT_EQ(starts, 1) << "a second spin while turning is ignored";
    // A 2 s spin takes about 120 frames; the cap of 200 turns a wheel that never stops into a
    // failed assertion instead of a hang.
    for (int i = 0; i < 200 && wheel->isSpinning(); ++i)
        Runtime::Step(1.0 / 60);
    ASSERT_FALSE(wheel->isSpinning());
    // Has to hold before the index is cast to size_t below, where a negative one would become
    // huge.
    ASSERT_GE(wheel->lastIndex(), 0);
    EXPECT_EQ(ended, wheel->pieces()[static_cast<size_t>(wheel->lastIndex())].label);
    // The angle at rest must point to the piece that was reported.
    EXPECT_EQ(wheel->IndexAtAngle(go->transform().localEulerAngles().z), wheel->lastIndex());
}

} // namespace
