/*
 * Turns the centred panel into the chosen mode and starts that mode on the play button. OnEnable
 * resets the global mode to Normal, binds the handlers and schedules a first OnCenterPanel; later
 * settles of the strip call it again. OnCenterPanel writes the texts, icons and
 * GlobalData::gameMode, and ClickPlay branches on that global rather than on the popup's own mode.
 * Gated modes go through PayOneAd, whose success handler updates the profile and opens the battle
 * or the boss choice. Starting a battle means firing OnMoveToPlay, which also closes this popup
 * through its listener.
 */
#include "home/modes/PopupSelectMode.h"

#include "home/modes/CellSelectMode.h"
#include "home/modes/ModeGate.h"

#include "battle/GlobalData.h"

#include "framework/GameEvent.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/PopupNotice.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go)
        go->SetActive(show);
}

// Remove-then-add keeps one registration per handler across repeated enables; an empty button is
// skipped.
void Bind(engine::Button* button, PopupSelectMode* popup, void (PopupSelectMode::*handler)()) {
    if (!button)
        return;
    button->onClick.RemoveListener(popup, handler);
    button->onClick.AddListener(popup, handler);
}

void OpenSelectBoss() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupID::PopupSelectBoss);
}

// Pays one rewarded ad at the placement; `onSuccess` runs on the popup only if the ad paid.
void PayOneAd(PopupSelectMode& popup, AdLocation location, void (PopupSelectMode::*onSuccess)()) {
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    // Buy reports through the callback, so the next step travels as a member pointer, and the Ref
    // is tested because the popup may be gone by then.
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<PopupSelectMode>(&popup), onSuccess](bool success) {
            if (success && self)
                (self.get()->*onSuccess)();
        },
        location, {}, false, false, BuyManager::kTxtBtnAds, BuyManager::kTxtDescription);
}

} // namespace

void PopupSelectMode::Awake() {
    // OnEnable schedules this by name, so the string here and the one passed to Invoke have to
    // match.
    RegisterInvokable("OnCenterPanel", &PopupSelectMode::OnCenterPanel);
}

void PopupSelectMode::OnEnable() {
    // Until the first panel is read, a press of play counts as a campaign start.
    GlobalData::gameMode = GameMode::Normal;
    User::Instance().Save();
    GameEvent::OnMoveToPlay.RemoveListener(this, &PopupSelectMode::OnMoveToPlay);
    GameEvent::OnMoveToPlay.AddListener(this, &PopupSelectMode::OnMoveToPlay);
    Bind(btnPlay.get(), this, &PopupSelectMode::ClickPlay);
    Bind(hammerShop.get(), this, &PopupSelectMode::ClickHammerShop);
    Bind(coinShop.get(), this, &PopupSelectMode::ClickCoinShop);
    if (engine::ScrollSnap* snap = scrollSnap.get()) {
        snap->onPanelCentered.RemoveListener(this, &PopupSelectMode::OnPanelSettled);
        snap->onPanelCentered.AddListener(this, &PopupSelectMode::OnPanelSettled);
    }
    Invoke("OnCenterPanel", kCenterDelay);
}

void PopupSelectMode::OnDisable() {
    GameEvent::OnMoveToPlay.RemoveListener(this, &PopupSelectMode::OnMoveToPlay);
    if (engine::ScrollSnap* snap = scrollSnap.get())
        snap->onPanelCentered.RemoveListener(this, &PopupSelectMode::OnPanelSettled);
    Popup::OnDisable();
}

void PopupSelectMode::SetData(int indexCell) {
    if (engine::ScrollSnap* snap = scrollSnap.get())
        snap->ResetScroll(indexCell);
}

void PopupSelectMode::OnMoveToPlay() {
    Close();
}

void PopupSelectMode::OnPanelSettled(int) {
    // The index sent with the event is ignored; OnCenterPanel asks the strip itself, so the
    // delayed first call and this one share one path.
    OnCenterPanel();
}

void PopupSelectMode::SetUpIconLock(NameMode lockMode, const char* openText) {
    const bool locked = ModeGate::ShowsLock(lockMode);
    if (txtReward)
        txtReward->SetText(locked ? "Clear stage 5 to unlock" : openText);
    Show(imgads, locked);
    Show(iconTypelock, locked);
}

void PopupSelectMode::OnCenterPanel() {
    engine::ScrollSnap* snap = scrollSnap.get();
    engine::GameObject* centred = snap ? snap->CenteredPanel() : nullptr;
    if (!centred)
        return;
    // The panel's object name gives its index, and that index serves as the NameMode value and as
    // the position in lstCell and lstIcon: EndlessMode gives 1, so cell 1 and icon 1 light up. The
    // orders have to stay the same.
    const std::string_view name = centred->name();
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (name == kPanelNames[i])
            index = i;
    // An unknown name leaves the previous mode and display in place.
    if (index < 0)
        return;
    User& user = User::Instance();
    GameMode chosen = GameMode::Normal;
    mode.nameMode = static_cast<NameMode>(index);
    switch (mode.nameMode) {
    case NameMode::CampaignMode:
        if (txtNameMode)
            txtNameMode->SetText("CAMPAIGN");
        if (txtTypeLockPlay)
            txtTypeLockPlay->SetText("FIGHT");
        // PlayingLevel counts from 0, so 0 shows as Stage 1.
        if (txtReward)
            txtReward->SetText("Stage " + std::to_string(user.Item(ItemID::PlayingLevel) + 1));
        Show(imgads, false);
        if (imglockPlay)
            imglockPlay->gameObject().SetActive(false);
        Show(iconTypelock, false);
        chosen = GameMode::Normal;
        break;
    case NameMode::EndlessMode:
        if (txtNameMode)
            txtNameMode->SetText("ENDLESS");
        if (txtTypeLockPlay)
            txtTypeLockPlay->SetText("FIGHT");
        SetUpIconLock(NameMode::EndlessMode, "Kill zombies to receive items");
        chosen = GameMode::Endless;
        break;
    case NameMode::CollectionMode:
        if (txtNameMode)
            txtNameMode->SetText("COLLECTION");
        // Shows plays used, not plays left: after three it reads 3/10. The 10 is written out here,
        // so a change of kCollectPlaysPerDay needs this text changed too.
        if (txtTypeLockPlay)
            txtTypeLockPlay->SetText(std::to_string(user.Item(ItemID::AdsCollectMode)) + "/10");
        if (txtReward)
            txtReward->SetText("Kill zombies to earn gold");
        Show(iconTypelock, false);
        Show(imgads, true);
        chosen = GameMode::CollectFuel;
        break;
    case NameMode::BossMode:
        if (txtNameMode)
            txtNameMode->SetText("BOSS");
        if (txtTypeLockPlay)
            txtTypeLockPlay->SetText("FIGHT");
        SetUpIconLock(NameMode::BossMode, "Kill Boss to receive items");
        chosen = GameMode::BossWorld;
        break;
    }
    // An empty Material takes the grey off the chosen cell; the others get their own gray one.
    for (int i = 0; i < static_cast<int>(lstCell.size()); ++i)
        if (CellSelectMode* cell = lstCell[static_cast<std::size_t>(i)].get(); cell && cell->btnIcon)
            cell->btnIcon->SetMaterial(i == index ? engine::Material{} : cell->gray);
    for (int i = 0; i < static_cast<int>(lstIcon.size()); ++i)
        Show(lstIcon[static_cast<std::size_t>(i)], i == index);
    GlobalData::gameMode = chosen;
    user.Save();
}

void PopupSelectMode::ClickPlay() {
    User& user = User::Instance();
    switch (GlobalData::gameMode) {
    case GameMode::Normal:
        // The level is set before the event, so listeners that start the battle find it ready.
        GlobalData::levelToPlay = user.Item(ItemID::PlayingLevel);
        GlobalData::gameMode = GameMode::Normal;
        GameEvent::OnMoveToPlay.Invoke();
        user.Save();
        break;
    case GameMode::BossWorld:
        // An unset flag leads to StartModeBoss, which decides whether an ad is needed; once set,
        // the boss choice opens directly.
        if (user.Item(ItemID::AdsBossMode) == 0)
            StartModeBoss();
        else
            OpenSelectBoss();
        break;
    case GameMode::Endless:
        if (user.Item(ItemID::AdsEndLessMode) == 0) {
            StartModeEndless();
        } else {
            GameEvent::OnMoveToPlay.Invoke();
            user.Save();
            Close();
        }
        break;
    case GameMode::CollectFuel:
        if (!ModeGate::CollectPlaysLeft()) {
            if (txtWarning)
                txtWarning->SetText("Played all the rounds for the day");
            if (PopupManager* popups = PopupManager::Instance())
                popups->OpenPopup<PopupNotice>(PopupID::PopupNotice, [](PopupNotice& notice) {
                    notice.SetData("The turn is over !", "Play is over for the day");
                });
        } else {
            PayOneAd(*this, AdLocation::PlayModeCollect, &PopupSelectMode::StartModeCollect);
        }
        break;
    case GameMode::Home:
        break;
    }
}

void PopupSelectMode::ClickHammerShop() {
    Close();
}

void PopupSelectMode::ClickCoinShop() {
    Close();
}

namespace {

void OpenBossAndClose(PopupSelectMode& popup) {
    OpenSelectBoss();
    popup.Close();
}

} // namespace

void PopupSelectMode::StartModeBoss() {
    // Level 5 still asks for the ad; from level 6 the boss choice opens without one, and
    // AdsBossMode stays as it is.
    if (User::Instance().Item(ItemID::PlayingLevel) > ModeGate::kBossAdUpToLevel) {
        OpenBossAndClose(*this);
        return;
    }
    PayOneAd(*this, AdLocation::PlayModeBoss, &PopupSelectMode::OnBossAdPaid);
}

void PopupSelectMode::OnBossAdPaid() {
    OpenSelectBoss();
    // With the flag at 1, later presses skip the ad and ShowsLock stops locking the boss mode.
    User::Instance().Item(ItemID::AdsBossMode) = 1;
    Close();
}

// The ad opens the endless mode for good only once it has paid: a failed or refused ad leaves
// the gate closed.
void PopupSelectMode::StartModeEndless() {
    PayOneAd(*this, AdLocation::PlayModeEndless, &PopupSelectMode::OnEndlessAdPaid);
}

void PopupSelectMode::OnEndlessAdPaid() {
    // The flag is set before the event, so listeners already see the mode as opened.
    User::Instance().Item(ItemID::AdsEndLessMode) = 1;
    GameEvent::OnMoveToPlay.Invoke();
    Close();
}

void PopupSelectMode::StartModeCollect() {
    User& user = User::Instance();
    // Counted on the ad's success only, so a refused ad costs no play; the save comes after the
    // count so that it includes it.
    user.Item(ItemID::AdsCollectMode) += 1;
    GameEvent::OnMoveToPlay.Invoke();
    user.Save();
    Close();
}
