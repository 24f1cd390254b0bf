#include "framework/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/UILayer.h"
#include "framework/popup/PopupManager.h"
#include "framework/tutorial/TutorialManager.h"
#include "profile/buy/BuyManager.h"
#include "profile/buy/InAppManager.h"
#include "profile/buy/ItemFX.h"

GameScene* GameScene::main() {
    if (!_main)
        _main = dynamic_cast<GameScene*>(Vardo::Core::BaseScene::Instance());
    return _main.get();
}

namespace {

using engine::GameObject;

// The UI is drawn after the world, over it.
constexpr float kUICameraDepth = 1.f;

engine::SceneRegistration scene("GameScene", [](engine::Scene& s) {
    GameObject* root = GameObject::Create("GameScene");
    auto* controller = root->AddComponent<GameScene>();
    controller->sceneName = SceneName::GameScene;
    s.SetController(root);

    GameObject* gameCamera = GameObject::Create("GameCamera");
    gameCamera->setTag("MainCamera");
    controller->GameCamera = gameCamera->AddComponent<engine::Camera>();

    auto* uiCamera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    uiCamera->SetDepth(kUICameraDepth);
    // It draws the canvases only; the game camera draws the world.
    uiCamera->SetCullingMask(0);
    controller->UICamera = uiCamera;

    UILayer layer = UILayer::Build(*GameObject::Create("Canvas"));
    layer.canvas->SetWorldCamera(uiCamera);
    controller->UICanvas = layer.scaler;

    // The popup layer outlives the scene: a reload finds the one already running.
    if (!PopupManager::Instance())
        engine::Templates::Build("PopupManager");
    if (!ItemFX::Instance())
        engine::Templates::Build("ItemFX");
    if (!BuyManager::Instance())
        engine::Templates::Build("BuyManager");
    if (!InAppManager::Instance())
        engine::Templates::Build("InAppManager");
    engine::Templates::Build("TutorialManager");
    // The scene's content registry: everything the scene spawns by item id comes from it.
    engine::Templates::Build("ContentPoolable");
    engine::Templates::Build("QuestManager");
});

} // namespace
