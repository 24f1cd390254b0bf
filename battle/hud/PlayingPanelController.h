#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

// The battle HUD: the car's health and shield bars and its health text, which the car writes; the
// clock, which the director writes; the stage, the gold, the pause, auto-play and booster-list
// buttons, and the VIP booster buttons.
class PlayingPanelController : public engine::Behaviour {
public:
    static inline engine::Ref<PlayingPanelController> instance;

    engine::Ref<engine::Button> PauseButton;
    // Test buttons that end the battle at once; hidden in the game.
    engine::Ref<engine::Button> winBtn;
    engine::Ref<engine::Button> lossBtn;
    engine::Ref<engine::Text> levelPlaying;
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
    // The gold counter; the result popups hide it while they count their own gold.
    engine::Ref<engine::GameObject> goldInfo;

    // The stage being played, 1-based.
    static std::string StageText();

    void Awake() override { instance = this; }
    void OnEnable() override;
    // Puts up the VIP buttons once the battle's first booster choice is done.
    engine::Routine ShowBooster();

    void Pause();
    void AutoPlayButton();
    void OpenBoosterList();
    void WinNow();
    void LoseNow();

private:
    void BindButtons();
    // An auto-play ad is being asked for.
    bool autoPlayPending_ = false;
};
