#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/BaseScene.h"

class BoosterManager;
class HomePanelController;
class PlayingPanelController;
class RotateAndDragOnMouseClick;

namespace Vardo::Core {
class Popup;
}

// The controller of "GameScene", where the home face and every battle live.
class GameScene final : public Vardo::Core::BaseScene {
public:
    engine::Ref<BoosterManager> boosterPanel;
    engine::Ref<engine::GameObject> inventoryPanel;
    engine::Ref<PlayingPanelController> popupPlaying;
    engine::Ref<Vardo::Core::Popup> popupPause;
    engine::Ref<HomePanelController> homePanel;
    engine::Ref<RotateAndDragOnMouseClick> checker;

    // The registered controller when it is a GameScene, else null.
    static GameScene* main();

    void Init() override {}

private:
    static inline engine::Ref<GameScene> _main;
};
