// The HUD's VIP booster buttons.
#include "battle/hud/PlayingPanelController.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/boosters/BoosterButton.h"
#include "battle/boosters/BoosterManager.h"

#include "profile/User.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

// Started by OnEnable as a coroutine. It polls for the booster choice, waits two seconds, then
// waits for the battle or the tutorial before filling the slots.
engine::Routine PlayingPanelController::ShowBooster() {
    co_await engine::WaitUntil([] {
        GameManager* director = GameManager::Instance();
        return director && director->isSelectBooster;
    });
    co_await engine::WaitForSeconds(2.f);
    // With TutPlay at 0 the buttons wait for it to become 1 and one second more; otherwise they
    // wait for the first enemy.
    if (User::Instance().Item(ItemID::TutPlay) != 0) {
        co_await engine::WaitUntil([] {
            GameManager* director = GameManager::Instance();
            return director && director->enemiesCurrentAmount >= 1;
        });
    } else {
        co_await engine::WaitUntil([] { return User::Instance().Item(ItemID::TutPlay) == 1; });
        co_await engine::WaitForSeconds(1.f);
    }
    BoosterManager* boosters = BoosterManager::instance.get();
    if (!boosters)
        co_return;
    // A copy, so the loop does not depend on boosterVip staying unchanged while buttons are built.
    const std::vector<Booster> cards = boosters->boosterVip;
    for (std::size_t i = 0; i < cards.size() && i < listPosBooster.size(); ++i) {
        // Card and slot share one index, so a skipped Shield at index 1 leaves slot 1 empty and
        // the next card still goes to slot 2.
        if (GlobalData::gameMode == GameMode::CollectFuel && cards[i].booster == NameBooster::Shield)
            continue;
        engine::Transform* slot = listPosBooster[i].get();
        // A HUD shown again keeps the buttons it already holds.
        if (!slot || slot->childCount() > 0)
            continue;
        engine::GameObject& copy = engine::Templates::Build(BoosterButton::kTemplateVip, slot);
        if (BoosterButton* button = copy.GetComponent<BoosterButton>())
            button->SetUp(cards[i], PopupID::None, false);
    }
}
