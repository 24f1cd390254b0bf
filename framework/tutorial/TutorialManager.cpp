/*
 * Decides whether a first-play tutorial step is due and builds the hint overlay. Init picks the
 * step from the playing level, ShowTut starts its coroutine, and that coroutine records the step
 * in the profile, which later Init calls check. The template supplies the hand and the blocker,
 * both inactive at first.
 */
#include "framework/tutorial/TutorialManager.h"

#include "framework/BaseScene.h"
#include "framework/UILayer.h"

#include "profile/ItemID.h"
#include "profile/User.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Vardo::Core::BaseScene;

void TutorialManager::SetSkipTut(bool value) {
    _skipTut = value;
    User& user = User::Instance();
    user.SetCompletedTutID(static_cast<std::int32_t>(TutID::Hider));
    user.SetCompletedTutID(static_cast<std::int32_t>(TutID::Seeker));
}

void TutorialManager::OnSetupCamera(engine::Camera* camera) {
    // Shares the "UI" sorting layer with the popups, but with order 1000 against their 20, so
    // hints draw above them.
    UILayer::SetUpCamera(canvas.get(), canvasScaler.get(), camera, kPlaneDistance, kSortingLayer,
                         kCanvasSortingOrder);
}

void TutorialManager::Init() {
    // A step still waiting for its frame is dropped here, before it is marked completed.
    StopAllCoroutines();
    if (skipTut())
        return;
    if (BaseScene::currentSceneName == SceneName::MenuScene)
        menuTut = TutID::None;
    if (BaseScene::currentSceneName != SceneName::GameScene)
        return;
    User& user = User::Instance();
    const std::int32_t level = user.Item(ItemID::PlayingLevel);
    if (level != 0 && level != 1)
        return;
    // Level 0 teaches Seeker and level 1 Hider, the reverse of the enum's numbers, so the level
    // can't be cast to a TutID.
    const TutID id = level == 0 ? TutID::Seeker : TutID::Hider;
    // A session count other than 0 rules out both steps, even ones not completed.
    if (user.IsCompletedTutID(static_cast<std::int32_t>(id)) || user.SessionCount() != 0)
        return;
    ShowTut(id);
}

void TutorialManager::ShowTut(TutID id) {
    StartCoroutine(ShowRoutine(id));
}

engine::Routine TutorialManager::ShowRoutine(TutID id) {
    showingTutID = id;
    // A real step is marked completed one frame after it starts; any other id is recorded without
    // the wait.
    if (id == TutID::Hider || id == TutID::Seeker)
        co_await engine::NextFrame{};
    User::Instance().SetCompletedTutID(static_cast<std::int32_t>(id));
}

void TutorialManager::ShowHand(engine::Vector3 position, bool show) {
    engine::GameObject* h = hand.get();
    if (!h)
        return;
    // Moved before it is activated, so the hand doesn't appear at its old place.
    h->transform().SetPosition(position);
    h->SetActive(show);
    h->transform().SetAsLastSibling();
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration tutorialTemplate("TutorialManager", [](engine::GameObject& root) {
    UILayer layer = UILayer::Build(root);
    auto* manager = root.AddComponent<TutorialManager>();
    manager->canvas = layer.canvas;
    manager->canvasScaler = layer.scaler;

    // The blocker is created before the hand, which makes the hand the later sibling, drawn over
    // it.
    auto* blocker =
        engine::GameObject::Create("blockRaycat", &root.transform())->AddComponent<RectTransform>();
    blocker->SetAnchorMin({0.f, 0.f});
    blocker->SetAnchorMax({1.f, 1.f});
    blocker->SetOffsetMin({0.f, 0.f});
    blocker->SetOffsetMax({0.f, 0.f});
    // Fully transparent: the image is there to catch the pointer across the whole canvas, not to
    // be seen.
    blocker->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color(0.f, 0.f, 0.f, 0.f));
    blocker->gameObject().SetActive(false);
    manager->blockRaycat = &blocker->gameObject();

    auto* hand = engine::GameObject::Create("hand", &root.transform())->AddComponent<RectTransform>();
    hand->SetSizeDelta({120.f, 120.f});
    hand->gameObject().AddComponent<engine::Image>()->SetSprite(
        engine::SpriteLibrary::Get("UI/Tutorial/Hand"));
    hand->gameObject().SetActive(false);
    manager->hand = &hand->gameObject();
});

} // namespace
