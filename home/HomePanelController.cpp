/*
 * Wires the home buttons to popups and battle entries, and draws the stage label, station gauge
 * and tutorial hints from the user's items. Enabling the panel binds the buttons and the
 * move-to-play event, then reads the user data; the handlers change items or GlobalData and hand
 * over to a popup. Entries that pick a battle mode write GlobalData::gameMode before their popup
 * opens. Leaving for battle scales the panel to zero instead of deactivating it, so a coroutine
 * started on it keeps its host. Callbacks that finish later hold the panel through a Ref and test
 * it first.
 */
#include "home/HomePanelController.h"

#include "home/bosses/PopupReviewReward.h"
#include "home/modes/Mode.h"
#include "home/modes/PopupSelectMode.h"
#include "home/notices/PopupNewUnlockSkin.h"
#include "home/shop/PopupShop.h"
#include "home/station/StationManager.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/PopupNotice.h"
#include "framework/utils/CollectionUtil.h"

#include "profile/ItemType.h"
#include "profile/User.h"
#include "profile/buy/BuyManager.h"
#include "services/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("BtnClick");
}

PopupManager* Popups() {
    return PopupManager::Instance();
}

void Open(PopupID id) {
    if (PopupManager* popups = Popups())
        popups->OpenPopup(id);
}

// Removes the handler before adding it, because OnEnable runs again whenever the panel is
// re-enabled and a second listener would make one tap call the handler twice. A button missing
// from the layout is skipped.
void Bind(engine::Button* button, HomePanelController* panel, void (HomePanelController::*handler)()) {
    if (!button)
        return;
    button->onClick.RemoveListener(panel, handler);
    button->onClick.AddListener(panel, handler);
}

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go)
        go->SetActive(show);
}

// Opens the reward preview on the mode the entry is for, so it never plays the mode it last held.
void OpenReview(NameMode mode) {
    if (PopupManager* popups = Popups())
        popups->OpenPopup<PopupReviewReward>(PopupID::PopupReviewReward,
                                             [mode](PopupReviewReward& review) { review.SetData({mode}); });
}

} // namespace

void HomePanelController::OnEnable() {
    BindButtons();
    GameEvent::OnMoveToPlay.RemoveListener(this, &HomePanelController::OnMoveToPlay);
    GameEvent::OnMoveToPlay.AddListener(this, &HomePanelController::OnMoveToPlay);
    User& user = User::Instance();
    // The buttons and the event are bound before this test, so they respond even without user
    // data; the labels and hints below need it.
    if (!user.userData)
        return;
    // PlayingLevel counts from zero: a stored 0 reads "STAGE 1".
    if (levelText)
        levelText->SetText("STAGE " + std::to_string(user.Item(ItemID::PlayingLevel) + 1));
    SetupThorUI(false);
    // The same limit as at the end of a level-up in SetupThorUI, repeated here for a station that
    // was already past level 4 when the panel opened.
    if (user.Item(ItemID::levelHomeStation) > 4 && upgradeHomeStationBtn)
        upgradeHomeStationBtn->gameObject().SetActive(false);
    GameEvent::OnUpgradeGara.Invoke();
    Show(tutUpgradeCar, user.Item(ItemID::TutUpgradeCar) < 2);
    // The talent hint needs its counter still at zero and PlayingLevel at exactly 2, which the
    // label above shows as STAGE 3.
    Show(tutTalent, user.Item(ItemID::tutTalent) <= 0 && user.Item(ItemID::PlayingLevel) == 2);
    if (user.Item(ItemID::RemoveAds) > 0 && btnRemoveAds)
        btnRemoveAds->gameObject().SetActive(false);
}

void HomePanelController::OnDisable() {
    // The event is global and can outlive the panel, so its listener has to go here. The button
    // listeners stay; Bind replaces them on the next enable.
    GameEvent::OnMoveToPlay.RemoveListener(this, &HomePanelController::OnMoveToPlay);
}

void HomePanelController::Start() {
    // A one-shot request: the flag is cleared after use, or the upgrade popup would open again the
    // next time a home panel starts.
    if (GlobalData::isOpenUpgrade) {
        Open(PopupID::PopupCarUpgrade);
        GlobalData::isOpenUpgrade = false;
    }
}

void HomePanelController::BindButtons() {
    Bind(carUpgrade.get(), this, &HomePanelController::OpenCarUpgrade);
    Bind(workShop.get(), this, &HomePanelController::OpenWorkShop);
    Bind(btnSlectmap.get(), this, &HomePanelController::OpenSelectMap);
    Bind(btnSettings.get(), this, &HomePanelController::OpenSetting);
    Bind(btnDailyReward.get(), this, &HomePanelController::OpenDailyReward);
    Bind(upgradeHomeStationBtn.get(), this, &HomePanelController::UpdrageHomeStation);
    Bind(freeSkinBtn.get(), this, &HomePanelController::FreeSkinBtn);
    Bind(heroesBtn.get(), this, &HomePanelController::OpenHeroesPopup);
    Bind(talentBtn.get(), this, &HomePanelController::OpenTalentPopup);
    Bind(selectModeBtn.get(), this, &HomePanelController::OpenPopupSelectMode);
    Bind(btnSpinWheel.get(), this, &HomePanelController::OpenSpinWheel);
    Bind(btnCollection.get(), this, &HomePanelController::OpenCollection);
    Bind(btnPopupShop.get(), this, &HomePanelController::OpenPopupShopGold);
    Bind(btnDailyQuest.get(), this, &HomePanelController::OpenPopupDailyQuest);
    Bind(btnRemoveAds.get(), this, &HomePanelController::RemoveAds);
}

void HomePanelController::OnMoveToPlay() {
    Hide();
}

void HomePanelController::Hide() {
    // Changes the scale alone. The object stays active because the set-up routine started in
    // PlayBySelectLevel runs on it.
    transform().SetLocalScale({0.f, 0.f, 0.f});
}

void HomePanelController::OpenCarUpgrade() {
    Click();
    Open(PopupID::PopupCarUpgrade);
}

void HomePanelController::OpenWorkShop() {
    Click();
    Open(PopupID::PopupWorkShop);
}

void HomePanelController::OpenSelectMap() {
    Click();
    // The mode is global and keeps the value of the last entry used, such as Endless or BossWorld,
    // so the campaign entry has to set it back.
    GlobalData::gameMode = GameMode::Normal;
    Open(PopupID::PopupSelectMap);
}

void HomePanelController::OpenSetting() {
    Click();
    Open(PopupID::PopupSetting);
}

void HomePanelController::OpenDailyReward() {
    Click();
    Open(PopupID::PopupDailyReward);
}

void HomePanelController::OpenHeroesPopup() {
    Click();
    Open(PopupID::PopupHeroes);
}

void HomePanelController::OpenTalentPopup() {
    Click();
    Open(PopupID::PopupTalent);
}

void HomePanelController::OpenPopupSelectMode() {
    Click();
    if (PopupManager* popups = Popups())
        popups->OpenPopup<PopupSelectMode>(PopupID::PopupSelectMode,
                                           [](PopupSelectMode& select) { select.SetData(0); });
}

void HomePanelController::OpenSpinWheel() {
    Click();
    Open(PopupID::PopupSpinWheel);
}

void HomePanelController::OpenCollection() {
    Click();
    Open(PopupID::PopupCollection);
}

void HomePanelController::OpenPopupShopGold() {
    Click();
    if (PopupManager* popups = Popups())
        popups->OpenPopup<PopupShop>(PopupID::PopupShop, [](PopupShop& shop) { shop.ButtonGoldIAP(); });
}

void HomePanelController::OpenPopupShopHammer() {
    // Plays no click of its own: UpdrageHomeStation, which calls this, plays a sound afterwards.
    if (PopupManager* popups = Popups())
        popups->OpenPopup<PopupShop>(PopupID::PopupShop, [](PopupShop& shop) { shop.ButtonHammerIAP(); });
}

void HomePanelController::OpenPopupDailyQuest() {
    Click();
    Open(PopupID::PopupDailyQuest);
}

void HomePanelController::OpenSelectBoss() {
    Click();
    GlobalData::gameMode = GameMode::BossWorld;
    Open(PopupID::PopupSelectBoss);
}

void HomePanelController::OpenCollectFuel() {
    Click();
    GlobalData::gameMode = GameMode::CollectFuel;
    User::Instance().Save();
    OpenReview(NameMode::CollectionMode);
    engine::Debug::Log(std::to_string(static_cast<int>(User::Instance().GameMode())));
}

void HomePanelController::PlayModeEndLess() {
    Click();
    GlobalData::gameMode = GameMode::Endless;
    User::Instance().Save();
    OpenReview(NameMode::EndlessMode);
}

void HomePanelController::UpdrageHomeStation() {
    User& user = User::Instance();
    const std::int32_t hammers = user.Item(ItemID::thorAmount);
    const std::int32_t level = user.Item(ItemID::levelHomeStation);
    const StationManager* station = StationManager::Instance();
    // The price belongs to the level held before this hammer. With no station, or no price for the
    // level, it is empty and the branch below spends nothing.
    const std::optional<std::int32_t> cost = station ? station->CostOf(level) : std::nullopt;
    if (hammers >= 1 && cost && level < StationManager::kMaxLevel) {
        user.Item(ItemID::thorAmount) = hammers - 1;
        user.Item(ItemID::thorUpgraded) += 1;
        bool levelUp = false;
        // With a cost of 10 and 9 hammers already put in, this one makes 10: the level rises by
        // one and the count returns to 0. With 8 put in, the count just moves to 9.
        if (user.Item(ItemID::thorUpgraded) >= *cost) {
            user.Item(ItemID::levelHomeStation) = level + 1;
            user.Item(ItemID::thorUpgraded) = 0;
            levelUp = true;
        }
        SetupThorUI(levelUp);
    } else if (hammers < 1) {
        OpenPopupShopHammer();
    }
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("levelUp2");
}

// The labels change at once while the gauge follows over kGaugeSeconds. On a level-up the items
// already hold the new level and a zero count, so the text shows 0 out of the next cost while the
// gauge is still filling for the old one.
void HomePanelController::SetupThorUI(bool isUp) {
    User& user = User::Instance();
    if (!user.userData)
        return;
    const std::int32_t spent = user.Item(ItemID::thorUpgraded);
    const StationManager* station = StationManager::Instance();
    // 0 when the station has no cost for its level: the gauge then stays empty.
    const std::int32_t cost = station ? station->CostOf(user.Item(ItemID::levelHomeStation)).value_or(0) : 0;
    if (thorAmount)
        thorAmount->SetText(std::to_string(user.Item(ItemID::thorAmount)));
    if (thorAmountTopUpgrade)
        thorAmountTopUpgrade->SetText(std::to_string(spent) + " / " + std::to_string(cost));
    engine::Image* gauge = thorImage.get();
    if (!isUp) {
        // With 3 hammers spent of 10 the gauge moves to 0.3. The test on cost keeps a zero out of
        // the division.
        if (gauge)
            engine::Tween::Fill(*gauge, cost > 0 ? static_cast<float>(spent) / static_cast<float>(cost) : 0.f,
                                kGaugeSeconds);
        return;
    }
    // Runs when the fill ends, by which time the panel may be gone, so it captures a Ref instead
    // of a bare pointer. It empties the gauge for the new level and then tells the garage
    // listeners.
    auto done = [self = engine::Ref<HomePanelController>(this)] {
        if (!self)
            return;
        if (engine::Image* fill = self->thorImage.get())
            fill->SetFillAmount(0.f);
        GameEvent::OnUpgradeGara.Invoke();
        if (User::Instance().Item(ItemID::levelHomeStation) > 4 && self->upgradeHomeStationBtn)
            self->upgradeHomeStationBtn->gameObject().SetActive(false);
    };
    // The gauge climbs to 0.99 and is then emptied by the callback. Without a gauge the callback
    // runs directly, so the event and the button check still happen.
    if (gauge)
        engine::Tween::Fill(*gauge, kLevelUpFill, kGaugeSeconds).OnComplete(done);
    else
        done();
}

void HomePanelController::FreeSkinBtn() {
    User& user = User::Instance();
    user.Item(ItemID::solanfreeSkin) += 1;
    if (user.Item(ItemID::solanfreeSkin) == kFreeSkinUsesShown && freeSkinBtn)
        freeSkinBtn->gameObject().SetActive(false);
    const std::vector<ItemID>& skins = ItemType::Skins();
    std::vector<ItemID> candidates;
    // Keeps the skins the user does not own yet, so the random pick cannot repeat one: with 5
    // skins and 2 of them owned, it chooses among 3.
    for (ItemID skin : skins)
        if (std::ranges::find(user.ListCharSkin(), skin) == user.ListCharSkin().end())
            candidates.push_back(skin);
    if (candidates.empty()) {
        if (freeSkinBtn)
            freeSkinBtn->gameObject().SetActive(false);
        return;
    }
    const ItemID picked = CollectionUtil::GetRandom(candidates);
    // The skin is added to the owned list and put on before the save, so both changes are stored
    // together.
    user.ListCharSkin().push_back(picked);
    user.CurrentPlayerSkin(picked);
    user.Save();
    if (user.ListCharSkin().size() >= skins.size() && freeSkinBtn)
        freeSkinBtn->gameObject().SetActive(false);
    // The callback takes a copy of the picked skin, so it does not depend on this call's locals
    // whenever the popup runs it.
    if (PopupManager* popups = Popups())
        popups->OpenPopup<PopupNewUnlockSkin>(
            PopupID::PopupNewUnlockSkin,
            [picked](PopupNewUnlockSkin& popup) { popup.SetData(ToString(picked)); });
    GameEvent::OnUnlockNewSkin.Invoke("");
}

void HomePanelController::RemoveAds() {
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    // The answer can come after the panel is destroyed. The item count and the banner are
    // therefore handled without the panel, and the Ref is tested just for the button. A failed
    // payment shows a notice and leaves the items as they were.
    gate->Buy(
        {{ItemID::pack_remove_ads, 1.f}}, nullptr,
        [self = engine::Ref<HomePanelController>(this)](bool success) {
            if (!success) {
                if (PopupManager* popups = Popups())
                    popups->OpenPopup<PopupNotice>(PopupID::PopupNotice, [](PopupNotice& notice) {
                        notice.SetData("RETRY", "Payment failed, please try again");
                    });
                return;
            }
            // OnEnable reads this count and hides the button when it is above zero, so later
            // visits agree with the button hidden below.
            User::Instance().Item(ItemID::RemoveAds) += 1;
            if (MyGame::AdsManager* ads = MyGame::AdsManager::Instance())
                ads->HideBanner();
            if (self && self->btnRemoveAds)
                self->btnRemoveAds->gameObject().SetActive(false);
        },
        AdLocation::RemoveAds, {}, false, false, BuyManager::kTxtBtnAds, BuyManager::kTxtDescription);
}

void HomePanelController::PlayBySelectLevel() {
    Click();
    // The routine is started on this panel rather than on the director, which ties it to the
    // panel's object; Hide must therefore not deactivate it.
    if (GameManager* director = GameManager::Instance())
        StartCoroutine(director->StartGame());
    Hide();
}
