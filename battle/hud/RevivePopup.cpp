/*
 * Runs an offer that can be answered once: by the revive button, by the refusal button or by the
 * countdown reaching zero. OnShow calls SetUp, which clears the state of the last showing and
 * starts the Countdown routine. The routine and the buttons share two flags: answered_ shuts out
 * later answers, while adPending_ holds the count and blocks both buttons until the purchase
 * callback comes. A paid revive closes the popup and raises OnRevive; the other two endings close
 * it and go through EndBattle. The template at the end builds the objects these methods work on.
 */
#include "battle/hud/RevivePopup.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/popups/ResultTime.h"

#include "home/quests/QuestManager.h"

#include "profile/buy/BuyManager.h"

#include "framework/GameEvent.h"
#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

void RevivePopup::OnEnable() {
    // OnEnable can run many times on a reused popup, and OnDisable here drops only this listener,
    // not those of the buttons. Removing before adding keeps one tap from running a handler twice.
    GameEvent::OnPopupChanged.RemoveListener(this, &RevivePopup::OnPopupChanged);
    GameEvent::OnPopupChanged.AddListener(this, &RevivePopup::OnPopupChanged);
    if (revive) {
        revive->onClick.RemoveListener(this, &RevivePopup::Revive);
        revive->onClick.AddListener(this, &RevivePopup::Revive);
    }
    if (nothanks) {
        nothanks->onClick.RemoveListener(this, &RevivePopup::Nothanks);
        nothanks->onClick.AddListener(this, &RevivePopup::Nothanks);
    }
}

void RevivePopup::OnDisable() {
    GameEvent::OnPopupChanged.RemoveListener(this, &RevivePopup::OnPopupChanged);
    Popup::OnDisable();
}

// The notice of a failed ad must not hold the countdown once it is gone.
void RevivePopup::OnPopupChanged(std::int32_t) {
    ResultTime::RunWhenOnTop(*this);
}

void RevivePopup::OnShow() {
    Popup::OnShow();
    SetUp();
}

// The popup is reused from loss to loss: each showing starts afresh.
void RevivePopup::SetUp() {
    // Both flags must be down before the countdown starts: Revive and Nothanks return at once
    // while either is set, and Countdown leaves at its first tick if answered_ is still true.
    answered_ = false;
    adPending_ = false;
    timeCount = kCountFrom;
    SetButtons(true);
    if (imgfill) {
        // A drain tween left from the last showing would go on pulling the fill towards 0 after
        // the reset to full.
        engine::Tween::KillTarget(*imgfill);
        imgfill->SetFillAmount(1.f);
    }
    if (nothanks)
        nothanks->gameObject().SetActive(false);
    // Two live countdowns would both lower timeCount, so the offer would run out at double speed.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown());
}

engine::Routine RevivePopup::Countdown() {
    if (timeText)
        timeText->SetText(std::to_string(timeCount));
    // One tween empties the ring over 10 seconds, the same span as the ten one-second steps of the
    // loop below.
    if (imgfill)
        engine::Tween::Fill(*imgfill, 0.f, static_cast<float>(kCountFrom));
    while (timeCount > 0) {
        co_await engine::WaitForSeconds(1.f);
        // A revive ad being asked for holds the count: its answer decides, not the clock.
        co_await engine::WaitWhile([this] { return adPending_; });
        // Either wait may end with the popup already answered. Leaving here keeps a revived battle
        // from reaching EndBattle below.
        if (answered_)
            co_return;
        // From 10, the third tick brings the count to 7 and shows the refusal button; the tenth
        // brings it to 0 and ends the loop.
        timeCount -= 1;
        if (timeCount <= kNoThanksFrom && nothanks)
            nothanks->gameObject().SetActive(true);
        if (timeText)
            timeText->SetText(std::to_string(timeCount));
    }
    // Set ahead of the close, so a tap while the popup is closing finds the offer answered and
    // does nothing.
    answered_ = true;
    // The base close: this routine must not stop itself.
    Popup::Close();
    EndBattle();
}

void RevivePopup::Revive() {
    if (answered_ || adPending_)
        return;
    BuyManager* gate = BuyManager::Instance();
    // Nothing has changed yet at this point, so the offer stays open and the countdown goes on.
    if (!gate)
        return;
    // Raised before Buy, because the callback may run inside that call. Raised afterwards, the
    // flag would stay up with nobody left to clear it, and the countdown would wait for ever.
    adPending_ = true;
    SetButtons(false);
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<RevivePopup>(this)](bool success) {
            // The answer can come after the popup has been destroyed; the Ref then tests false and
            // no member is touched.
            if (!self)
                return;
            self->adPending_ = false;
            // After a failed ad the buttons work again and the count resumes where it was held: a
            // popup held at 6 goes on to 5.
            if (!success || self->answered_) {
                self->SetButtons(true);
                return;
            }
            self->answered_ = true;
            // This Close also stops the countdown, so no defeat can follow the revive.
            self->Close();
            GameEvent::OnRevive.Invoke();
            if (GlobalData::gameMode == GameMode::BossWorld)
                if (QuestManager* quests = QuestManager::Instance())
                    quests->isUsingReviveModeBoss = true;
        },
        AdLocation::Revive);
}

void RevivePopup::Nothanks() {
    if (answered_ || adPending_)
        return;
    answered_ = true;
    Close();
    EndBattle();
}

void RevivePopup::EndBattle() {
    if (GameManager* director = GameManager::Instance())
        director->LoseByMode();
}

// Stops the count and closes, but neither sets answered_ nor ends the battle: the caller does both
// as its answer requires.
void RevivePopup::Close() {
    StopCoroutine(countdown_);
    Popup::Close();
}

// Changes only whether the buttons take taps. Whether the refusal button is visible is decided by
// SetUp and Countdown.
void RevivePopup::SetButtons(bool interactable) {
    if (revive)
        revive->SetInteractable(interactable);
    if (nothanks)
        nothanks->SetInteractable(interactable);
}

std::string RevivePopup::DumpInfo() const {
    std::string info = Popup::DumpInfo() + " count " + std::to_string(timeCount);
    if (nothanks && nothanks->gameObject().activeSelf())
        info += " nothanks";
    return info;
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration reviveTemplate("PopupRevive", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<RevivePopup>();
    popup->popupID = PopupID::PopupRevive;
    // The back key must not leave a lost battle with neither a revive nor a defeat.
    popup->isPopupGameWin = true;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 760.f});
    PopupLayout::Sprite(panel, "Art/UI/Results/PanelRevive");
    RectTransform& title = PopupLayout::Placed("Title", panel, {0.5f, 1.f}, {700.f, 110.f});
    title.SetAnchoredPosition({0.f, -62.f});
    PopupLayout::Label(title, 64, "REVIVE?");

    RectTransform& ring = PopupLayout::Placed("Ring", panel, {0.5f, 0.56f}, {320.f, 320.f});
    PopupLayout::Sprite(ring, "Art/UI/Results/RingBack").SetRaycastTarget(false);
    RectTransform& fill = PopupLayout::Placed("imgfill", ring, {0.5f, 0.5f}, {320.f, 320.f});
    engine::Image& fillImage = PopupLayout::Sprite(fill, "Art/UI/Results/RingFill");
    // The radial fill type is what lets the fill amount cut the ring as a sweep; SetUp and
    // Countdown drive that amount.
    fillImage.SetType(engine::Image::Type::Filled);
    fillImage.SetFillMethod(engine::Image::FillMethod::Radial360);
    fillImage.SetRaycastTarget(false);
    popup->imgfill = &fillImage;
    RectTransform& car = PopupLayout::Placed("Car", ring, {0.5f, 0.5f}, {200.f, 200.f});
    PopupLayout::Sprite(car, "Art/UI/Results/ReviveHeart").SetRaycastTarget(false);
    RectTransform& count = PopupLayout::Placed("timeText", ring, {0.5f, 0.5f}, {200.f, 140.f});
    popup->timeText = &PopupLayout::Label(count, 96, "10");

    RectTransform& reviveRect = PopupLayout::Placed("revive", panel, {0.5f, 0.f}, {420.f, 130.f});
    reviveRect.SetAnchoredPosition({0.f, 110.f});
    popup->revive = &PopupLayout::MakeButton(reviveRect, "Art/UI/Results/ButtonAd", "REVIVE");

    // Hung on the root and not on the panel: at 440 below the centre it lies beyond the panel's
    // half height of 380.
    RectTransform& noThanks = PopupLayout::Placed("nothanks", root.transform(), {0.5f, 0.5f}, {360.f, 80.f});
    noThanks.SetAnchoredPosition({0.f, -440.f});
    popup->nothanks = &PopupLayout::MakeButton(noThanks, "Art/UI/Results/ButtonText", "No, thanks");
    noThanks.gameObject().SetActive(false);
});

} // namespace
