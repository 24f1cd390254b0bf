#pragma once

#include "battle/boosters/Booster.h"
#include "battle/boosters/NameBooster.h"
#include "battle/boosters/TypeBooster.h"

#include "framework/popup/PopupID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A booster card button: a card of the booster panel, or a VIP button of the HUD that costs a
// rewarded ad after the first battle's tutorial and then cools down.
class BoosterButton final : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Booster/ButtonBooster";
    static constexpr const char* kTemplateVip = "UI/Booster/ButtonBoosterVip";

    Booster booster;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> nameBooster;
    engine::Ref<engine::Text> typeBooster;
    // The popup holding the card, closed when the card is taken; None for a HUD button.
    PopupID pop = PopupID::None;
    engine::Ref<engine::GameObject> tamTut;
    engine::Ref<engine::GameObject> TamTutVip;
    // False while cooling down.
    bool SetCoutDown = true;
    engine::Ref<engine::Image> imgCoutdown;
    float TimeCoutdown = 1.f;
    engine::Ref<engine::Button> btnInter;
    BoosterST BoosterName = BoosterST::BOOSTER;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::GameObject> iconADS;
    bool isExtra = false;

    void SetUp(const Booster& card, PopupID popup, bool extra);
    // A panel card: taken at once, or for a rewarded ad when it is the extra card after the
    // tutorial. A card of a panel that is already closing is not taken.
    void Select();
    // A HUD VIP button.
    void SelectBoosterVip();
    // The collect-all button's take: every card of the panel, the one closing it included.
    void CollectAllBooster();
    // The common take of a card.
    void OnSelect();
    void ShowTut(NameBooster name);
    void ShowTutVip(NameBooster name);
    void SetFalseTutVip(NameBooster name);
    void DOAppear();
    // The booster choice is answered: a car standing at a rest stop drives on, and a basic card (or
    // a choice passed on) ends the stop.
    static void DriveOn(bool endsStop);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Take();
    // One rewarded ad for the card; `then` runs once it has paid.
    void PayAdThen(void (BoosterButton::*then)());
    void TakeForAd();
    void StartCooldown();
    void Lock(bool locked);
    void AdvanceTutorial();
    void SetQuestFlag();
};
