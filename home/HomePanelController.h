#pragma once

#include "framework/popup/PopupID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The home face of "GameScene": the home buttons into the meta popups, the reached stage, the
// home station's hammer gauge, free skins and the remove-ads pack. Every campaign battle's set-up
// routine runs on this panel's own object.
class HomePanelController final : public engine::Behaviour {
public:
    static constexpr float kGaugeSeconds = 1.f;
    static constexpr float kLevelUpFill = 0.99f;
    static constexpr int kFreeSkinUsesShown = 3;

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> workShop;
    engine::Ref<engine::Button> carUpgrade;
    engine::Ref<engine::Button> btnSlectmap;
    engine::Ref<engine::Button> btnSettings;
    engine::Ref<engine::Button> bossWorld;
    engine::Ref<engine::Button> collectFuel;
    engine::Ref<engine::Button> endLessBtn;
    engine::Ref<engine::Button> upgradeHomeStationBtn;
    engine::Ref<engine::Button> btnDailyReward;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> thorAmountTopUpgrade;
    engine::Ref<engine::Text> ticketAmountText;
    engine::Ref<engine::Image> thorImage;
    engine::Ref<engine::Text> thorAmount;
    engine::Ref<engine::Button> freeSkinBtn;
    engine::Ref<engine::Button> heroesBtn;
    engine::Ref<engine::Button> talentBtn;
    engine::Ref<engine::Button> selectModeBtn;
    engine::Ref<engine::Button> btnSpinWheel;
    engine::Ref<engine::Button> btnCollection;
    engine::Ref<engine::Button> btnPopupShop;
    engine::Ref<engine::Button> btnDailyQuest;
    engine::Ref<engine::GameObject> tutUpgradeCar;
    engine::Ref<engine::GameObject> tutTalent;
    engine::Ref<engine::Button> btnRemoveAds;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OpenCarUpgrade();
    void OpenWorkShop();
    void OpenSelectMap();
    void OpenSetting();
    void OpenDailyReward();
    void OpenHeroesPopup();
    void OpenTalentPopup();
    void OpenPopupSelectMode();
    void OpenSpinWheel();
    void OpenCollection();
    void OpenPopupShopGold();
    void OpenPopupShopHammer();
    void OpenPopupDailyQuest();
    void OpenSelectBoss();
    void OpenCollectFuel();
    void PlayModeEndLess();

    // Spends one hammer on the home station; with none, opens the hammer shop.
    void UpdrageHomeStation();
    // The hammer labels and the gauge; `isUp` plays the level-up fill.
    void SetupThorUI(bool isUp);
    void FreeSkinBtn();
    void RemoveAds();

    // Plays the click, starts the director's campaign set-up here and shrinks the panel away.
    void PlayBySelectLevel();

private:
    void BindButtons();
    void OnMoveToPlay();
    void Hide();
};
