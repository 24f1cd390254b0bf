#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <vector>

// The battle HUD: the car's health and shield bars and its health text, which the car writes. The
// rest of the HUD (clock, stage, gold, pause, booster buttons) grows on it.
class PlayingPanelController : public engine::Behaviour {
public:
    static inline engine::Ref<PlayingPanelController> instance;

    engine::Ref<engine::Slider> sliderHpBar;
    engine::Ref<engine::Slider> sliderSheildBar;
    engine::Ref<engine::Text> txtHealth;
    // The battle clock, which the director writes, on its background, shown once the battle runs.
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::GameObject> bgTimePlay;
    engine::Ref<engine::Button> btnAutoPlay;
    engine::Ref<engine::Button> btnOpenBoosterList;
    // The VIP booster buttons: their holder, a slot per button and the VIP tutorial's panel.
    engine::Ref<engine::Transform> parentBooster;
    std::vector<engine::Ref<engine::Transform>> listPosBooster;
    engine::Ref<engine::GameObject> panelTut;

    void Awake() override { instance = this; }
    void OnEnable() override;
    // Puts up the VIP buttons once the battle's first booster choice is done.
    engine::Routine ShowBooster();
};
