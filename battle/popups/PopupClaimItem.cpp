/*
 * Shows one reward with its icon and amount, and offers a plain collect, an ad that pays the
 * amount a second time, and a late way to decline. Enabling the popup starts two timers: the
 * halo's turn, which binds the decline button when it ends, and the wait that reveals that button.
 * SetData fills in the reward and wires the other two buttons. The ways out meet in Close, which
 * also stops the wait. Only the ad's extra share is added to the profile here.
 */
#include "battle/popups/PopupClaimItem.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupLayout.h"
#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// SetIcon first gives the image its sprite's native size, so these scales act on the art's own
// size: a sprite 100 wide shows at 200 with the large scale, and one 600 wide shows at 180 with
// the small one.
constexpr float kLargeIconScale = 2.f;
constexpr float kIconScale = 0.3f;

bool IsCurrency(ItemID id) {
    return id == ItemID::Gold || id == ItemID::thorAmount || id == ItemID::ticket || id == ItemID::itemDotPha;
}

} // namespace

void PopupClaimItem::Awake() {
    Instane = this;
}

void PopupClaimItem::OnEnable() {
    // FastBeyond360 makes the tween run the full turn; taken the shortest way, 360 degrees equals
    // the start and nothing would move. The callback holds a Ref because the popup may be gone
    // when the turn ends.
    if (halo)
        engine::Tween::LocalRotate(halo->transform(), {0.f, 0.f, 360.f}, kHaloTurnSeconds,
                                   engine::RotateMode::FastBeyond360)
            .OnComplete([self = engine::Ref<PopupClaimItem>(this)] {
                if (self)
                    self->BindNoThanks();
            });
    // The button may have been shown during the last close's animation.
    if (btnNothanks)
        btnNothanks->gameObject().SetActive(false);
    noThanksRoutine = StartCoroutine(ShowNoThanks());
}

void PopupClaimItem::BindNoThanks() {
    if (!btnNothanks)
        return;
    // Every completed turn binds again, so the old listener goes first and one tap still makes one
    // call.
    btnNothanks->onClick.RemoveAllListeners();
    btnNothanks->onClick.AddListener(this, &PopupClaimItem::OnClickNoThanks);
}

engine::Routine PopupClaimItem::ShowNoThanks() {
    // This delay is a second longer than the halo's turn, so the button is normally bound by the
    // time it appears.
    co_await engine::WaitForSeconds(kNoThanksDelay);
    if (!btnNothanks)
        co_return;
    btnNothanks->gameObject().SetActive(true);
    btnNothanks->SetInteractable(true);
}

void PopupClaimItem::OnShow() {
    Popup::OnShow();
    if (AudioManager::instance)
        AudioManager::instance->Play("unlockitem");
}

// Stores the amount the ad will pay as well as showing it: Value(50) shows "+50". A call after
// SetData changes both, but leaves itemValue as it was.
void PopupClaimItem::Value(int amount) {
    value = amount;
    if (!textVale)
        return;
    textVale->gameObject().SetActive(true);
    textVale->SetText("+" + std::to_string(amount));
}

void PopupClaimItem::SetData(ItemValue reward, bool) {
    itemValue = reward;
    Value(reward.value);
    if (btnX2) {
        btnX2->gameObject().SetActive(true);
        // OnClickNoThanks disables this button, so a popup that is filled again has to enable it.
        btnX2->SetInteractable(true);
    }
    SetIcon();
    if (OkCollect) {
        // Removing just this listener keeps a repeated SetData from stacking Close, and leaves
        // handlers added by others in place.
        OkCollect->onClick.RemoveListener(this, &PopupClaimItem::Close);
        OkCollect->onClick.AddListener(this, &PopupClaimItem::Close);
    }
    if (btnX2) {
        btnX2->onClick.RemoveAllListeners();
        btnX2->onClick.AddListener(this, &PopupClaimItem::ClickBtnX2);
    }
}

void PopupClaimItem::SetIcon() {
    if (!imgIcon)
        return;
    const ItemID id = itemValue.item;
    imgIcon->SetSprite(SpriteManager::GetSprite(id, 0));
    imgIcon->SetNativeSize();
    const float scale = IsCurrency(id) ? kLargeIconScale : kIconScale;
    imgIcon->transform().SetLocalScale({scale, scale, scale});
    if (id == ItemID::thorAmount) {
        // This sprite replaces the first one after sizing, so it is drawn in a rect that keeps the
        // native size of sprite 0.
        imgIcon->SetSprite(SpriteManager::GetSprite(id, 1));
        if (textVale)
            textVale->gameObject().SetActive(true);
    }
}

void PopupClaimItem::ClickBtnX2() {
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<PopupClaimItem>(this)](bool success) {
            // A failed ad leaves the popup open, so the player can still collect or try again.
            if (!success || !self)
                return;
            const ItemID id = self->itemValue.item;
            // With 50 already granted by the caller, adding value once more brings the total to
            // 100. For other items a success only closes the popup.
            if (id == ItemID::Gold || id == ItemID::thorAmount)
                User::Instance().Item(id, AdLocation::ClaimX2) += self->value;
            self->Close();
        },
        AdLocation::ClaimX2);
}

void PopupClaimItem::OnClickNoThanks() {
    // The popup stays visible while it closes, so the ad button must not take a tap in that time.
    if (btnX2)
        btnX2->SetInteractable(false);
    if (btnNothanks)
        btnNothanks->gameObject().SetActive(false);
    Close();
}

// The wait must not outlive the close: the popup stays up for its close animation.
void PopupClaimItem::Close() {
    StopCoroutine(noThanksRoutine);
    Popup::Close();
    if (btnNothanks)
        btnNothanks->gameObject().SetActive(false);
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration claimTemplate("PopupClaimItem", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupClaimItem>();
    popup->popupID = PopupID::PopupClaimItem;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 700.f});
    PopupLayout::Sprite(panel, "UI/Popup/Panel");
    RectTransform& haloRect = PopupLayout::Placed("halo", panel, {0.5f, 0.6f}, {420.f, 420.f});
    popup->halo = &PopupLayout::Sprite(haloRect, "UI/Popup/Halo");
    popup->halo->SetRaycastTarget(false);
    // The size given here lasts only until SetIcon applies the sprite's native size.
    RectTransform& icon = PopupLayout::Placed("imgIcon", panel, {0.5f, 0.6f}, {100.f, 100.f});
    popup->imgIcon = icon.gameObject().AddComponent<engine::Image>();
    popup->imgIcon->SetRaycastTarget(false);
    RectTransform& skin = PopupLayout::Placed("imgSkinIcon", panel, {0.5f, 0.6f}, {200.f, 200.f});
    popup->imgSkinIcon = skin.gameObject().AddComponent<engine::Image>();
    skin.gameObject().SetActive(false);
    RectTransform& amount = PopupLayout::Placed("textVale", panel, {0.5f, 0.32f}, {600.f, 90.f});
    popup->textVale = &PopupLayout::Label(amount, 64);

    RectTransform& collect = PopupLayout::Placed("OkCollect", panel, {0.3f, 0.12f}, {320.f, 120.f});
    popup->OkCollect = &PopupLayout::MakeButton(collect, "UI/Button", "COLLECT");
    RectTransform& x2 = PopupLayout::Placed("btnX2", panel, {0.7f, 0.12f}, {320.f, 120.f});
    popup->btnX2 = &PopupLayout::MakeButton(x2, "UI/ButtonAds", "X2");
    RectTransform& noThanks =
        PopupLayout::Placed("btnNothanks", root.transform(), {0.5f, 0.1f}, {360.f, 80.f});
    popup->btnNothanks = &PopupLayout::MakeButton(noThanks, "UI/ButtonText", "No, thanks");
    noThanks.gameObject().SetActive(false);
});

} // namespace
