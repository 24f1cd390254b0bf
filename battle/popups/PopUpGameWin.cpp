/*
 * Shows the rewards of a won battle and pays them once, multiplied after a rewarded ad or plain on
 * a decline. OnShow copies the director's amounts, resets the sweep and fills the drops and stars;
 * Update keeps the gold text in step with the arrow. Both buttons lead to OnClaim, which adds to
 * the profile and starts ReturnHome. That waits 3 seconds and calls Close, where the profile is
 * saved and the game scene is loaded. The flags paid_ and adPending_ keep the two paths from
 * overlapping.
 */
#include "battle/popups/PopUpGameWin.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/popups/ItemDropUI.h"
#include "battle/popups/ResultLayout.h"
#include "battle/popups/ResultTime.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"
#include "services/AdsManager.h"

#include "framework/GameEvent.h"
#include "framework/Loader.h"
#include "framework/audio/AudioAssistant.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupLayout.h"
#include "framework/utils/NumberUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

void Click() {
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
}

// The HUD or its gold panel may be absent, and then there is nothing to hide.
void HideHudGold() {
    if (PlayingPanelController* hud = PlayingPanelController::instance.get())
        if (engine::GameObject* gold = hud->goldInfo.get())
            gold->SetActive(false);
}

} // namespace

void PopUpGameWin::OnEnable() {
    // Dropping an earlier subscription first means one popup change is handled once, even after
    // repeated enabling.
    GameEvent::OnPopupChanged.RemoveListener(this, &PopUpGameWin::OnPopupChanged);
    GameEvent::OnPopupChanged.AddListener(this, &PopUpGameWin::OnPopupChanged);
}

void PopUpGameWin::OnDisable() {
    GameEvent::OnPopupChanged.RemoveListener(this, &PopUpGameWin::OnPopupChanged);
    Popup::OnDisable();
}

// The notice of a failed ad must not hold the sweep and the no-thanks wait once it is gone.
void PopUpGameWin::OnPopupChanged(std::int32_t) {
    ResultTime::RunWhenOnTop(*this);
}

void PopUpGameWin::OnShow() {
    Popup::OnShow();
    // Reused from battle to battle: nothing of the last showing may carry over.
    paid_ = false;
    adPending_ = false;
    // The amounts are copied once for the showing; without a director they are 0, which also
    // leaves the drop row empty.
    GameManager* director = GameManager::Instance();
    rewardGold = director ? director->goldReward : 0;
    rewardItemDotPha = director ? director->itemDotPha : 0;
    rewardTicket = director ? director->ticketReward : 0;
    sweep.Reset();
    // Needs both steps before it: rewardGold is the factor and Reset has chosen the cell.
    TakeCell();
    if (btnClaim) {
        btnClaim->onClick.RemoveListener(this, &PopUpGameWin::OnClaimClick);
        btnClaim->onClick.AddListener(this, &PopUpGameWin::OnClaimClick);
    }
    if (btnNoThanks) {
        btnNoThanks->onClick.RemoveListener(this, &PopUpGameWin::OnNoThanks);
        btnNoThanks->onClick.AddListener(this, &PopUpGameWin::OnNoThanks);
        // Kept out of sight for the first 2 seconds; ShowNoThanks makes it visible.
        btnNoThanks->gameObject().SetActive(false);
    }
    SetButtons(true);

    // The row is emptied before it is filled, or the drops of the last battle would stay beside
    // the new ones. Amounts of zero are left out.
    if (engine::Transform* group = groupItemDrop.get()) {
        ItemDropUI::Clear(*group);
        if (rewardGold > 0)
            ItemDropUI::Spawn(ItemDropUI::kCoinDrop, *group, "coin", rewardGold, true);
        if (rewardTicket > 0)
            ItemDropUI::Spawn(ItemDropUI::kTicketDrop, *group, "ticket", rewardTicket, false);
        if (rewardItemDotPha > 0)
            ItemDropUI::Spawn(ItemDropUI::kCoinDrop, *group, "itemDotPha", rewardItemDotPha, false);
    }
    StartCoroutine(ShowNoThanks());

    // The three star frames, filled for the stars this win earned.
    const int earned = director ? director->starAmount : 0;
    // With two stars earned, frames 0 and 1 are lit and frame 2 is dark; frames past the third are
    // hidden. If the lit sprite is missing, the dark one is drawn.
    for (std::size_t i = 0; i < imgStarNomal.size(); ++i)
        if (engine::Image* star = imgStarNomal[i].get()) {
            star->gameObject().SetActive(i < 3);
            if (i < 3)
                star->SetSprite(static_cast<int>(i) < earned && imgStarTrue
                                    ? imgStarTrue
                                    : engine::SpriteLibrary::Get("Art/UI/Results/StarOff"));
        }
    coins.Record();
    HideHudGold();
}

void PopUpGameWin::Update() {
    // Step returns true only on a change of cell, which spares the text a rebuild on each frame.
    if (sweep.Step(engine::Time::deltaTime))
        TakeCell();
}

// The cell under the arrow sets the claim's gold and the multiplier the gold icon follows.
void PopUpGameWin::TakeCell() {
    const std::int32_t m = sweep.multiplier();
    // Uses the copy taken in OnShow: 200 gold on an x2 cell shows and pays 400.
    mulReward = rewardGold * m;
    if (GameManager* director = GameManager::Instance())
        director->numberMul = m;
    if (txtReward)
        txtReward->SetText(NumberUtils::ToKMB(mulReward));
}

engine::Routine PopUpGameWin::ShowNoThanks() {
    co_await engine::WaitForSeconds(kNoThanksDelay);
    // A claim paid during the wait leaves nothing to decline, so the button is not shown.
    if (paid_ || !btnNoThanks)
        co_return;
    btnNoThanks->gameObject().SetActive(true);
    // The wait can end while an ad is pending; the button then appears disabled until the ad
    // fails.
    btnNoThanks->SetInteractable(!adPending_);
}

void PopUpGameWin::SetButtons(bool interactable) {
    if (btnClaim)
        btnClaim->SetInteractable(interactable);
    if (btnNoThanks)
        btnNoThanks->SetInteractable(interactable);
}

void PopUpGameWin::OnClaimClick() {
    // A second click during the ad, or after payment, is dropped here even if the button still
    // lets it through.
    if (paid_ || adPending_)
        return;
    SetButtons(false);
    Click();
    // The arrow stops before the ad starts, so the multiplier and mulReward read in the callback
    // are those of the click.
    sweep.stopArow = true;
    User::Instance().Item(ItemID::TutPlay) = 4;
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    adPending_ = true;
    // The popup is held through a Ref and tested first, because the result can arrive after it is
    // destroyed.
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<PopUpGameWin>(this)](bool success) {
            if (!self)
                return;
            // Cleared on success and failure alike; left set, it would block both buttons for the
            // rest of the showing.
            self->adPending_ = false;
            if (self->paid_)
                return;
            // A failed ad pays nothing and hands the choice back, with the arrow going on from the
            // same place.
            if (!success) {
                self->sweep.stopArow = false;
                self->SetButtons(true);
                return;
            }
            // The item drops are given the same multiplier as the gold, taken while the arrow is
            // still stopped.
            if (GameManager* director = GameManager::Instance())
                director->SaveItemDrop(self->sweep.multiplier());
            self->OnClaim(self->mulReward, self->rewardItemDotPha, self->rewardTicket);
        },
        AdLocation::EndGame);
}

void PopUpGameWin::OnNoThanks() {
    if (paid_ || adPending_)
        return;
    if (MyGame::AdsManager* ads = MyGame::AdsManager::Instance())
        ads->TryToShowInterstitial("endGame");
    SetButtons(false);
    Click();
    // A decline pays the plain amounts, and the item drops below get the matching multiplier of 1.
    OnClaim(rewardGold, rewardItemDotPha, rewardTicket);
    if (GameManager* director = GameManager::Instance())
        director->SaveItemDrop(1);
}

void PopUpGameWin::OnClaim(std::int32_t claimGold, std::int32_t itemDotPha, std::int32_t ticket,
                           engine::Vector3) {
    // The old value is returned while the flag is set, so a repeated call leaves before it adds
    // anything.
    if (std::exchange(paid_, true))
        return;
    User& user = User::Instance();
    user.Item(ItemID::Gold, AdLocation::EndGame) += claimGold;
    user.Item(ItemID::itemDotPha, AdLocation::EndGame) += itemDotPha;
    user.Item(ItemID::ticket, AdLocation::EndGame) += ticket;
    SetButtons(false);
    // The payment is only in memory at this point; Close saves it when the wait ends, while the
    // coins fly in the meantime.
    StartCoroutine(ReturnHome());
    coins.Play();
}

engine::Routine PopUpGameWin::ReturnHome() {
    co_await engine::WaitForSeconds(kReturnDelay);
    Close();
}

void PopUpGameWin::Close() {
    // A second call during the closing animation would save and load the scene again.
    if (isClosing())
        return;
    Popup::Close();
    // The mode is set before the scene load is asked for, so the new scene starts in Home.
    GlobalData::gameMode = GameMode::Home;
    User::Instance().Save();
    sweep.stopArow = true;
    if (AudioAssistant* audio = AudioAssistant::main.get())
        audio->StopSound();
    if (Vardo::Core::Loader* loader = Vardo::Core::Loader::Instance())
        loader->LoadScene("GameScene");
    if (engine::Transform* group = groupItemDrop.get())
        ItemDropUI::Clear(*group);
}

// Extends the base text with gold, cell and multiplier, such as " gold 200 cell 1 x2", and " paid"
// once the rewards are written.
std::string PopUpGameWin::DumpInfo() const {
    return Popup::DumpInfo() + " gold " + std::to_string(rewardGold) + " cell " +
           std::to_string(sweep.spinIdx()) + " x" + std::to_string(sweep.multiplier()) +
           (paid_ ? " paid" : "");
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration winTemplate("PopupGameWin", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopUpGameWin>();
    popup->popupID = PopupID::PopupGameWin;
    // The back key would leave without the rewards.
    popup->isPopupGameWin = true;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    RectTransform& panel = ResultLayout::Panel(root, "Art/UI/Results/BannerWin", "VICTORY");
    ResultLayout::Stars(panel, popup->imgStarNomal);
    popup->imgStarTrue = engine::SpriteLibrary::Get("Art/UI/Results/StarOn");
    popup->groupItemDrop = &ResultLayout::DropRow(panel, ResultLayout::kDropRowY);
    ResultLayout::Sweep(panel, popup->sweep, ResultLayout::kSweepY);
    // Receives the text object that Claim creates along with the button; TakeCell writes the
    // multiplied gold into it.
    engine::Text* reward = nullptr;
    popup->btnClaim =
        &ResultLayout::Claim(panel, "Art/UI/Results/ButtonAd", "CLAIM", ResultLayout::kClaimY, &reward);
    popup->txtReward = reward;
    popup->btnNoThanks = &ResultLayout::NoThanks(root);
    ResultLayout::Coins(root, popup->coins);
});

} // namespace
