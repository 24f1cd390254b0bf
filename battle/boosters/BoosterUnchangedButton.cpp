/*
 * Gives one booster in exchange for a rewarded ad and shows whether it is in force. OnEnable wires
 * the click and takes the look from the manager's list; a click starts the purchase, and its
 * callback adds the booster, tells the listeners and switches the look.
 */
#include "battle/boosters/BoosterUnchangedButton.h"

#include "battle/boosters/BoosterManager.h"

#include "framework/GameEvent.h"

#include "profile/buy/BuyManager.h"

#include "engine/render/SpriteLibrary.h"

void BoosterUnchangedButton::OnEnable() {
    if (engine::Button* button = viewAdsBtn.get()) {
        // Removing first keeps a single listener however often the cell is enabled, so one click
        // starts one purchase.
        button->onClick.RemoveListener(this, &BoosterUnchangedButton::ViewAdsGetBooster);
        button->onClick.AddListener(this, &BoosterUnchangedButton::ViewAdsGetBooster);
    }
    BoosterManager* manager = BoosterManager::instance.get();
    ShowOwned(manager && manager->Has(booster.booster));
}

void BoosterUnchangedButton::ViewAdsGetBooster() {
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<BoosterUnchangedButton>(this)](bool success) {
            // The answer comes through a callback, and the cell may be gone by then.
            if (!success || !self)
                return;
            // Added before the event so that listeners already find it. Only listBoost changes, so
            // the draw in GetListBoosterRandom is not affected.
            if (BoosterManager* manager = BoosterManager::instance.get())
                manager->listBoost.push_back(self->booster.booster);
            GameEvent::OnSelectBooster.Invoke();
            self->ShowOwned(true);
        },
        AdLocation::BoosterUnchange);
}

void BoosterUnchangedButton::ShowOwned(bool owned) {
    if (engine::Image* image = bg.get())
        image->SetSprite(engine::SpriteLibrary::Get(owned ? bgBoosterTrue : bgBoosterFalse));
    if (engine::Image* image = imgIcon.get())
        image->SetSprite(engine::SpriteLibrary::Get(owned ? sprIconTrue : sprIconFalse));
    if (engine::Button* button = viewAdsBtn.get())
        button->gameObject().SetActive(!owned);
    if (engine::GameObject* tick = tickIcon.get())
        tick->SetActive(owned);
}
