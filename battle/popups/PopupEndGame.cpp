/*
 * Pays one gold reward after a battle, either multiplied by the cell under a moving arrow or
 * plain. SetData fixes the base amount and resets the sweep; Update then moves the arrow and
 * refreshes the multiplied amount when the cell changes. Both buttons lead to Pay, which adds gold
 * once, locks the buttons and starts a delayed Close. Close adds no gold itself; it stops the
 * sweep and reloads the game scene.
 */
#include "battle/popups/PopupEndGame.h"

#include "battle/popups/ResultLayout.h"

#include "profile/User.h"

#include "framework/Loader.h"
#include "framework/audio/AudioAssistant.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupLayout.h"
#include "framework/utils/NumberUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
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

} // namespace

void PopupEndGame::SetData(bool win, std::int32_t gold, int) {
    isWin = win;
    // The halving is an integer division, so a loss worth 75 pays 37.
    rewardGold = win ? gold : gold / 2;
    paid_ = false;
    sweep.Reset();
    // TakeCell needs both the new rewardGold and the reset sweep, so it comes after them;
    // otherwise the claim button would show the last battle's amount.
    TakeCell();
    if (btnClaim) {
        btnClaim->SetInteractable(true);
        btnClaim->onClick.RemoveAllListeners();
        btnClaim->onClick.AddListener(this, &PopupEndGame::OnClaimClick);
    }
    if (btnNoThanks) {
        // The button is hidden here and shown again by the wait that OnShow starts. SetData does
        // not restart that wait, so it has to be called before the wait ends.
        btnNoThanks->gameObject().SetActive(false);
        btnNoThanks->SetInteractable(true);
        btnNoThanks->onClick.RemoveAllListeners();
        btnNoThanks->onClick.AddListener(this, &PopupEndGame::OnNoThanks);
    }
    if (title)
        title->SetText(win ? "VICTORY" : "DEFEAT");
    if (bgLoseImgage)
        bgLoseImgage->gameObject().SetActive(!win);
    if (txtEarn)
        txtEarn->SetText(NumberUtils::ToKMB(rewardGold));
}

void PopupEndGame::OnShow() {
    Popup::OnShow();
    StartCoroutine(ShowNoThanks());
}

void PopupEndGame::Update() {
    // Step reports when the arrow has entered another cell, so the text is not rebuilt every
    // frame.
    if (sweep.Step(engine::Time::deltaTime))
        TakeCell();
}

void PopupEndGame::TakeCell() {
    // The product is stored, and OnClaimClick pays this stored number, so the player gets the
    // amount on the button. A base of 37 under "x5" gives 185.
    mulReward = rewardGold * sweep.multiplier();
    if (txtReward)
        txtReward->SetText(NumberUtils::ToKMB(mulReward));
}

engine::Routine PopupEndGame::ShowNoThanks() {
    co_await engine::WaitForSeconds(kNoThanksDelay);
    // A claim within the delay has already set paid_, and the decline button then stays hidden.
    if (btnNoThanks && !paid_)
        btnNoThanks->gameObject().SetActive(true);
}

void PopupEndGame::OnClaimClick() {
    // The arrow stops before paying, so the cell that was paid stays in view until the popup
    // closes.
    sweep.stopArow = true;
    Pay(mulReward);
}

void PopupEndGame::OnNoThanks() {
    Pay(rewardGold);
}

void PopupEndGame::Pay(std::int32_t gold) {
    // The exchange sets the flag and returns its old value in one step, so a second tap on either
    // button leaves before any gold is added.
    if (std::exchange(paid_, true))
        return;
    if (btnClaim)
        btnClaim->SetInteractable(false);
    if (btnNoThanks)
        btnNoThanks->SetInteractable(false);
    Click();
    User::Instance().Item(ItemID::Gold, AdLocation::EndGame) += gold;
    StartCoroutine(CloseLater());
}

engine::Routine PopupEndGame::CloseLater() {
    // The wait leaves the result on screen for a moment after the payment.
    co_await engine::WaitForSeconds(kReturnDelay);
    Close();
}

void PopupEndGame::Close() {
    if (isClosing())
        return;
    Popup::Close();
    // Update may still run during the close animation; stopping the arrow keeps the amount from
    // changing.
    sweep.stopArow = true;
    if (AudioAssistant* audio = AudioAssistant::main.get())
        audio->StopSound();
    if (Vardo::Core::Loader* loader = Vardo::Core::Loader::Instance())
        loader->LoadScene("GameScene");
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration endGameTemplate("PopupEndGame", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupEndGame>();
    popup->popupID = PopupID::PopupEndGame;
    popup->isPopupGameWin = true;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    // Panel and Claim hand back their texts through raw pointers, so locals receive them before
    // they are stored in the Ref fields.
    engine::Text* title = nullptr;
    RectTransform& panel = ResultLayout::Panel(root, "Art/UI/Results/BannerWin", "VICTORY", &title);
    popup->title = title;
    RectTransform& wreck = PopupLayout::Placed("bgLoseImgage", panel, {0.5f, 1.f}, {300.f, 170.f});
    wreck.SetAnchoredPosition({0.f, ResultLayout::kCrestY});
    popup->bgLoseImgage = &PopupLayout::Sprite(wreck, "Art/UI/Results/BrokenCar");
    popup->bgLoseImgage->SetRaycastTarget(false);
    // The template starts in its winning form, with "VICTORY" and no wreck; SetData changes both
    // for a loss.
    wreck.gameObject().SetActive(false);
    RectTransform& earn = PopupLayout::Placed("txtEarn", panel, {0.5f, 0.5f}, {600.f, 120.f});
    earn.SetAnchoredPosition({0.f, ResultLayout::kDropRowY});
    popup->txtEarn = &PopupLayout::Label(earn, 90, "0");
    RectTransform& coin = PopupLayout::Placed("coin", panel, {0.5f, 0.5f}, {130.f, 130.f});
    coin.SetAnchoredPosition({-260.f, ResultLayout::kDropRowY});
    PopupLayout::Sprite(coin, "Sprite/ItemDrop/coin").SetRaycastTarget(false);
    popup->txtEarn->SetColor(*engine::Color::FromHex("#293241"));
    // This fills the cells and the arrow's limits in the popup's own sweep, which SetData later
    // resets and reads.
    ResultLayout::Sweep(panel, popup->sweep, ResultLayout::kSweepY);
    engine::Text* reward = nullptr;
    popup->btnClaim =
        &ResultLayout::Claim(panel, "Art/UI/Results/ButtonClaim", "CLAIM", ResultLayout::kClaimY, &reward);
    popup->txtReward = reward;
    popup->btnNoThanks = &ResultLayout::NoThanks(root);
});

} // namespace
