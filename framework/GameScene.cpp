#include "framework/GameScene.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/car/CameraFollow.h"
#include "battle/gun/RotateAndDragOnMouseClick.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/scenery/ParallaxControl.h"
#include "battle/scenery/ParallaxLayerMap.h"
#include "home/HomePanelController.h"
#include "profile/tables/LevelConfig.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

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
constexpr float kGameCameraSize = 9.f;

struct Layer {
    const char* sprite;
    const char* secondTheme;
    float y;
    float width;
    float parallaxEffect;
    int order;
};

// Sky far off, hills in the middle distance: each layer repeats side by side and follows the
// camera by its factor.
constexpr Layer kLayers[] = {
    {"Art/Scenery/sky", "Art/Scenery/sky", 6.f, 40.f, 0.95f, -30},
    {"Art/Scenery/hills_far", "Art/Scenery/hills_far_2", 2.5f, 40.f, 0.8f, -20},
    {"Art/Scenery/hills_near", "Art/Scenery/hills_near_2", 0.5f, 40.f, 0.6f, -10},
};
constexpr int kLayerRepeats = 5;

GameObject* BuildParallax() {
    GameObject* parallax = GameObject::Create("Parallax");
    for (const Layer& layer : kLayers)
        for (int i = 0; i < kLayerRepeats; ++i) {
            GameObject* go = GameObject::Create(layer.sprite + 4, &parallax->transform());
            go->transform().SetPosition(
                {layer.width * static_cast<float>(i - kLayerRepeats / 2), layer.y, 0.f});
            auto* r = go->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(engine::SpriteLibrary::Get(layer.sprite));
            r->SetSortingLayerName("BackGround");
            r->SetSortingOrder(layer.order);
            go->AddComponent<ParallaxControl>()->parallaxEffect = layer.parallaxEffect;
            auto* looks = go->AddComponent<ParallaxLayerMap>();
            looks->render = r;
            looks->sprites = {layer.sprite, layer.secondTheme};
        }
    // Up from the start, so its layers hear the director set up the map's theme.
    return parallax;
}

engine::SceneRegistration scene("GameScene", [](engine::Scene& s) {
    GameObject* root = GameObject::Create("GameScene");
    auto* controller = root->AddComponent<GameScene>();
    controller->sceneName = SceneName::GameScene;
    s.SetController(root);

    GameObject* gameCamera = GameObject::Create("GameCamera");
    gameCamera->setTag("MainCamera");
    auto* camera = gameCamera->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kGameCameraSize);
    camera->SetBackgroundColor(*engine::Color::FromHex("#98c1d9"));
    controller->GameCamera = camera;
    auto* follow = gameCamera->AddComponent<CameraFollow>();

    auto* uiCamera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    uiCamera->SetDepth(kUICameraDepth);
    // It draws the canvases only; the game camera draws the world.
    uiCamera->SetCullingMask(0);
    uiCamera->SetClearsToColor(false);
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

    // The battle's managers, in the order they wake.
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<LevelConfig>();
    managers->AddComponent<GlobalData>();
    auto* boosters = managers->AddComponent<BoosterManager>();
    controller->boosterPanel = boosters;
    // Under the HUD, so its buttons take their touches first.
    GameObject& aimSurface =
        engine::Templates::Build("RotateAndDragOnMouseClick", &layer.canvas->transform());
    auto* checker = aimSurface.GetComponent<RotateAndDragOnMouseClick>();
    checker->_uiCamera = camera;
    // The crosshair keeps its place on the screen while the camera follows the car.
    checker->GunPointer = &engine::Templates::Build("GunPointer", &gameCamera->transform()).transform();
    controller->checker = checker;
    GameObject& hud = engine::Templates::Build("PlayingPanelController", &layer.canvas->transform());
    hud.SetActive(false);
    controller->popupPlaying = hud.GetComponent<PlayingPanelController>();
    GameObject& home = engine::Templates::Build("HomePanelController", &layer.canvas->transform());
    controller->homePanel = home.GetComponent<HomePanelController>();
    GameObject* director = GameObject::Create("GameManager");
    auto* manager = director->AddComponent<GameManager>();
    manager->cam = follow;
    manager->Parallax = BuildParallax();
    GameObject& arena = engine::Templates::Build("bgBossWorldMode");
    arena.SetActive(false);
    manager->bgBossWorldMode = &arena;
    manager->GameCamera = camera;
    manager->UICamera = uiCamera;
    manager->tempcam =
        GameObject::Create("tempcam", &layer.canvas->transform())->AddComponent<engine::RectTransform>();
    GameObject& arrow = engine::Templates::Build("ArrowOffScreen", &layer.canvas->transform());
    arrow.SetActive(false);
    manager->arrow = arrow.GetComponent<engine::RectTransform>();
    // The arrow keeps clear of the screen's edges by its own size.
    manager->widthScenes = UILayer::kReferenceResolution.x - 160.f;
    manager->heightScenes = UILayer::kReferenceResolution.y - 160.f;
    GameObject& hint = engine::Templates::Build("TutGamePlay", &layer.canvas->transform());
    hint.SetActive(false);
    manager->TutGamePlay = &hint;
    GameObject& pause = engine::Templates::Build("PausePanelController", &layer.canvas->transform());
    pause.SetActive(false);
    controller->popupPause = pause.GetComponent<Vardo::Core::Popup>();
});

} // namespace
