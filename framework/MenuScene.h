#pragma once

#include "engine/core/Ref.h"
#include "framework/BaseScene.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The controller of the menu scene, which nothing in the game loads.
class MenuScene final : public Vardo::Core::BaseScene {
public:
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnSpin;
    engine::Ref<engine::Button> btnRemoveAds;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnDaily;
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Text> txtLevel;

    // The registered controller when it is a MenuScene, else null.
    static MenuScene* main();

    void Start() override;

private:
    static inline engine::Ref<MenuScene> _main;
};
