/*
 * Tweens properties of UI and render components and compares their getters with expected values
 * after a fixed number of runtime steps. Each tween comes from a static call that takes the
 * component, and Frames then advances it by 0.1 s a step, so a duration translates directly into a
 * frame count. End values are compared exactly, halfway values with a tolerance. The last test
 * covers a tween's lifetime: destroying its object or returning it to the pool ends it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i)
        Runtime::Step(0.1);
}

// Registered during static initialisation, so the pooled-copy test can look it up by name; the
// RectTransform added here is the one that test fetches from the copy.
TemplateRegistration coin("TweenTest.Coin", [](GameObject& root) { root.AddComponent<RectTransform>(); });

} // namespace

TEST(ComponentTween, EachComponentReachesItsEndValue) {
    auto* go = GameObject::Create("widget");
    auto* rect = go->AddComponent<RectTransform>();
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* label = GameObject::Create("label", rect)->AddComponent<Text>();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    auto* slider = GameObject::Create("bar")->AddComponent<Slider>();
    int heard = 0;
    slider->onValueChanged.AddListener([&](float) { ++heard; });

    image->SetFillAmount(0.f);
    image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    label->SetColor(Color::white());
    sprite->SetColor({1.f, 0.f, 0.f, 1.f});
    rect->SetAnchoredPosition({10.f, 20.f});

    Tween::AnchorPos(*rect, {808.f, 465.f}, 0.8f).SetEase(Ease::InBack);
    Tween::Fill(*image, 1.f, 1.f).SetEase(Ease::Linear);
    Tween::Fade(*image, 0.f, 1.f).SetEase(Ease::Linear);
    Tween::Fade(*group, 0.25f, 0.5f);
    Tween::ToColor(*label, Color::black(), 1.f).SetEase(Ease::Linear);
    Tween::Fade(*sprite, 0.5f, 1.f);
    Tween::Value(*slider, 0.75f, 0.5f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color().b, 0.6f, 1e-6f); // a fade leaves the colour
    EXPECT_NEAR(label->color().r, 0.5f, 1e-4f);
    EXPECT_EQ(slider->value(), 0.75f);
    // The linear run of 0.5 s takes five steps and each changes the value, so the listener hears
    // five events.
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(group->alpha(), 0.25f);
    Frames(5);
    EXPECT_EQ(rect->anchoredPosition().x, 808.f);
    EXPECT_EQ(rect->anchoredPosition().y, 465.f);
    EXPECT_EQ(image->fillAmount(), 1.f);
    EXPECT_EQ(label->color(), Color::black());
    EXPECT_EQ(sprite->color().a, 0.5f);
    EXPECT_EQ(sprite->color().r, 1.f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(ComponentTween, AnchorAxesMoveOneCoordinate) {
    auto* rect = GameObject::Create("panel")->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({3000.f, 7.f});
    Tween::AnchorPosX(*rect, 0.f, 0.6f);
    Tween::AnchorPosY(*rect, -5.f, 0.6f).SetDelay(0.3f);
    Frames(7);
    // After 0.7 s the 0.6 s move in x is over, while y, held back for 0.3 s, is only 0.4 s into
    // its own; it ends at 0.9 s, within the ten frames.
    EXPECT_EQ(rect->anchoredPosition().x, 0.f);
    EXPECT_GT(rect->anchoredPosition().y, -5.f);
    Frames(3);
    EXPECT_EQ(rect->anchoredPosition().y, -5.f);
}

TEST(ComponentTween, ADestroyedGraphicOrADespawnedCopyIsNeverTouched) {
    auto* image = GameObject::Create("cooldown")->AddComponent<Image>();
    // At 10 s the tween is far from done after three frames, so only the destruction can have
    // ended it.
    Tween fill = Tween::Fill(*image, 1.f, 10.f);
    Frames(1);
    DestroyImmediate(&image->gameObject());
    Frames(2);
    EXPECT_FALSE(fill.IsActive());

    GameObject& copy = ObjectPool::Spawn(Templates::Get("TweenTest.Coin"));
    auto* rect = copy.GetComponent<RectTransform>();
    int completed = 0;
    Tween fly = Tween::AnchorPos(*rect, {808.f, 465.f}, 0.8f).OnComplete([&] { ++completed; });
    Tween spin = Tween::LocalRotate(copy.transform(), {0.f, 0.f, 360.f}, 1.f, RotateMode::FastBeyond360);
    Frames(2);
    Vector2 at = rect->anchoredPosition();
    ObjectPool::Despawn(copy);
    EXPECT_FALSE(fly.IsActive());
    EXPECT_FALSE(spin.IsActive());
    // With the two frames before, 1.2 s would have taken both tweens past their ends, so a
    // position that holds and no completion mean a kill, not a late finish.
    Frames(10);
    EXPECT_EQ(rect->anchoredPosition(), at);
    EXPECT_EQ(completed, 0);

    // The next life of the copy tweens afresh.
    GameObject& again = ObjectPool::Spawn(Templates::Get("TweenTest.Coin"));
    // Getting the same object back matters: a tween left from its first life would write to the
    // very transform tweened below.
    ASSERT_EQ(&again, &copy);
    Tween::AnchorPos(*again.GetComponent<RectTransform>(), {1.f, 2.f}, 0.2f);
    Frames(3);
    EXPECT_EQ(again.GetComponent<RectTransform>()->anchoredPosition(), (Vector2{1.f, 2.f}));
}
