/*
 * Builds the menu scene in code and wires its controls. The registration at the bottom creates the
 * controller, one camera and one canvas, then stores the label and buttons in the controller's
 * fields. Start later reads those fields to show the level and attach the click handlers, skipping
 * fields that are null.
 */
#include "framework/MenuScene.h"

#include "framework/UILayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Loader.h"
#include "framework/popup/PopupLayout.h"
#include "framework/popup/PopupManager.h"
#include "profile/ItemID.h"
#include "profile/User.h"

#include <string>

MenuScene* MenuScene::main() {
    // A failed cast leaves the cache null, so the next call tries the registered controller again.
    if (!_main)
        _main = dynamic_cast<MenuScene*>(Vardo::Core::BaseScene::Instance());
    return _main.get();
}

void MenuScene::Start() {
    BaseScene::Start();
    // The stored level counts from zero: a stored 0 is shown as 1.
    if (txtLevel)
        txtLevel->SetText("LEVEL  " + std::to_string(User::Instance().Item(ItemID::PlayingLevel) + 1));
    auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> onClick) {
        if (!button)
            return;
        // Clearing first keeps one handler per button even if Start runs again; otherwise one
        // click would act twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(onClick));
    };
    // The manager is looked up at the click, so it need not exist yet when Start runs.
    bind(btnSetting, [] {
        if (auto* popups = PopupManager::Instance())
            popups->OpenPopup(PopupID::PopupSetting);
    });
    bind(btnStart, [] {
        if (auto* loader = Vardo::Core::Loader::Instance())
            loader->LoadScene("GameScene");
    });
    // These four get an empty handler, which also drops listeners they had before.
    for (const auto* idle : {&btnSpin, &btnRemoveAds, &btnShop, &btnDaily})
        bind(*idle, [] {});
}

namespace {

using engine::GameObject;
using engine::RectTransform;

engine::Button& MenuButton(const char* name, RectTransform& parent, engine::Vector2 anchor,
                           const char* label) {
    RectTransform& rect = PopupLayout::Placed(name, parent, anchor, {360.f, 120.f});
    return PopupLayout::MakeButton(rect, "UI/Button", label);
}

engine::SceneRegistration scene("MenuScene", [](engine::Scene& s) {
    GameObject* root = GameObject::Create("MenuScene");
    auto* controller = root->AddComponent<MenuScene>();
    controller->sceneName = SceneName::MenuScene;
    s.SetController(root);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->setTag("MainCamera");
    controller->GameCamera = camera->AddComponent<engine::Camera>();
    // One camera serves both the world and the UI.
    controller->UICamera = controller->GameCamera;

    GameObject* canvasObject = GameObject::Create("Canvas");
    UILayer layer = UILayer::Build(*canvasObject);
    // Build has just added this rectangle, so the dereference relies on the call above.
    auto& canvasRect = *canvasObject->GetComponent<RectTransform>();
    layer.canvas->SetWorldCamera(controller->UICamera.get());
    controller->UICanvas = layer.scaler;

    controller->txtLevel =
        &PopupLayout::Label(PopupLayout::Placed("txtLevel", canvasRect, {0.5f, 0.8f}, {800.f, 120.f}), 72);
    controller->btnStart = &MenuButton("btnStart", canvasRect, {0.5f, 0.45f}, "PLAY");
    controller->btnSetting = &MenuButton("btnSetting", canvasRect, {0.9f, 0.9f}, "SETTING");
    controller->btnSpin = &MenuButton("btnSpin", canvasRect, {0.1f, 0.6f}, "SPIN");
    controller->btnRemoveAds = &MenuButton("btnRemoveAds", canvasRect, {0.1f, 0.4f}, "NO ADS");
    controller->btnShop = &MenuButton("btnShop", canvasRect, {0.9f, 0.6f}, "SHOP");
    controller->btnDaily = &MenuButton("btnDaily", canvasRect, {0.9f, 0.4f}, "DAILY");
});

} // namespace
