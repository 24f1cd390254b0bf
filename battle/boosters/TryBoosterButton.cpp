/*
 * Lets the player try one booster for a rewarded ad. Once the purchase succeeds, the callback
 * records the booster with the manager, raises the selection event, closes the popup and marks the
 * quest flags.
 */
#include "battle/boosters/TryBoosterButton.h"

#include "battle/GameManager.h"
#include "battle/boosters/BoosterManager.h"

#include "framework/GameEvent.h"
#include "framework/popup/Popup.h"

#include "home/quests/QuestManager.h"

#include "profile/buy/BuyManager.h"

#include "engine/tween/Tween.h"

void TryBoosterButton::OnEnable() {
    // Reset on each enable, so the card grows from nothing every time it is shown.
    transform().SetLocalScale(engine::Vector3::zero());
    engine::Tween::Scale(transform(), 1.f, 0.5f);
}

void TryBoosterButton::Select() {
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<TryBoosterButton>(this)](bool success) {
            // A failed purchase, or a card destroyed in the meantime, leaves the battle unchanged.
            if (!success || !self)
                return;
            if (GameManager* director = GameManager::Instance())
                director->isSelectTryHero = true;
            // listBoost puts the booster in force, and boostersSelected keeps its card out of
            // later draws unless it is repeatable. Both are filled before the event, so listeners
            // see the new state.
            if (BoosterManager* manager = BoosterManager::instance.get()) {
                manager->listBoost.push_back(self->booster.booster);
                manager->boostersSelected.push_back(self->booster);
            }
            GameEvent::OnSelectBooster.Invoke();
            if (Vardo::Core::Popup* popup = self->popupTry.get())
                popup->Close();
            // Only Drone and Strange set a quest flag, and nothing is cleared here for other
            // boosters.
            if (QuestManager* quests = QuestManager::Instance()) {
                if (self->booster.booster == NameBooster::Drone)
                    quests->isUsingDrone = true;
                else if (self->booster.booster == NameBooster::Strange)
                    quests->isUsingWitch = true;
            }
        },
        AdLocation::TruyBooster);
}
