/*
 * Runs the garage popup: it shows the player's car, sells level upgrades for gold and switches
 * between the car tab and the heroes tab. OnShow takes the car from the User profile into userCar
 * and fills the view from it. Upgrade pays, gives the profile a copy of the next table row, points
 * userCar at that copy and refreshes the same widgets. The tutorial hints follow the TutUpgradeCar
 * counter, which OnShow, OpenSkinsTab and Upgrade read and Upgrade can raise to 1.
 */
#include "home/carupgrade/PopupCarUpgrade.h"

#include "home/carupgrade/CarUI.h"
#include "home/roster/BotUI.h"
#include "home/roster/GroupSkinUI.h"
#include "home/roster/HeroSlots.h"
#include "home/roster/NewSkinUnlockPop.h"
#include "home/shop/PopupShop.h"

#include "profile/User.h"
#include "profile/tables/CarLevelData.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/utils/NumberUtils.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button)
        button->gameObject().SetActive(shown);
}

// Levels index the table from zero, so with 30 rows a car at level 29 gives 30 == 30 and is at the
// top.
bool AtTopRow(const UserCar& car) {
    return static_cast<std::int64_t>(CarLevelData::Load().carLevelDatas.size()) == car.level + 1;
}

} // namespace

void PopupCarUpgrade::OnEnable() {
    BindButtons(true);
}

void PopupCarUpgrade::OnDisable() {
    BindButtons(false);
    Popup::OnDisable();
}

void PopupCarUpgrade::BindButtons(bool bind) {
    using Handler = void (PopupCarUpgrade::*)();
    const std::vector<std::pair<engine::Button*, Handler>> bindings{
        {upgradeCarBtn.get(), &PopupCarUpgrade::Upgrade},
        {carButton.get(), &PopupCarUpgrade::OpenCarTab},
        {skinsButton.get(), &PopupCarUpgrade::OpenSkinsTab},
    };
    for (const auto& [button, handler] : bindings) {
        if (!button)
            continue;
        // Removing before adding keeps one subscription per button however often the popup is
        // enabled; a doubled one would run Upgrade twice for a single tap.
        button->onClick.RemoveListener(this, handler);
        if (bind)
            button->onClick.AddListener(this, handler);
    }
}

void PopupCarUpgrade::OnShow() {
    Popup::OnShow();
    User& user = User::Instance();
    if (!user.userData || !user.Car())
        return;
    userCar = user.Car();
    ShowUpgradeButton();
    OpenCarTab();
    SetPlus();
    if (engine::Slider* slider = sliderExpCar.get()) {
        slider->SetMaxValue(userCar->expNeedToNewSkin);
        // A fill still running from an earlier show would keep writing to the bar, so it is
        // stopped before the new one starts.
        engine::Tween::KillTarget(*slider);
        engine::Tween::Value(*slider, static_cast<float>(user.Item(ItemID::expCarCurrent)), kExpSeconds);
    }
    ShowSkinIcons();
    // A count of 0 or less points at the upgrade, 1 points at the heroes tab, and a higher count
    // shows neither hint.
    const std::int32_t tutorial = user.Item(ItemID::TutUpgradeCar);
    Show(tutCarUpgrade, tutorial <= 0);
    Show(tutTabHeroUp, tutorial == 1);
}

void PopupCarUpgrade::ShowUpgradeButton() {
    // Without a car this is false, which leaves the button shown and the top-level mark hidden.
    const bool top = userCar && AtTopRow(*userCar);
    Show(upgradeCarBtn, !top);
    Show(maxCar, top);
}

void PopupCarUpgrade::ShowSkinIcons() {
    if (!userCar)
        return;
    if (nextSkin)
        nextSkin->SetSprite(engine::SpriteLibrary::Get(kCarIconFolder + ToString(userCar->newSkin)));
    if (currentSkin)
        currentSkin->SetSprite(engine::SpriteLibrary::Get(kCarIconFolder + ToString(userCar->skin)));
}

// For the car tab the car button takes selectBtn[1] and the skins button selectBtn[0]; for the
// heroes tab the two swap.
void PopupCarUpgrade::SetTabLook(bool carTab) {
    if (carButton)
        if (auto* image = carButton->gameObject().GetComponent<engine::Image>())
            image->SetSprite(selectBtn[carTab ? 1 : 0]);
    if (skinsButton)
        if (auto* image = skinsButton->gameObject().GetComponent<engine::Image>())
            image->SetSprite(selectBtn[carTab ? 0 : 1]);
}

void PopupCarUpgrade::OpenCarTab() {
    Show(groupStatsCar, true);
    if (GroupSkinUI* tab = groupSkin.get())
        tab->Close();
    if (CarUI* car = carUI.get())
        car->HideBot();
    Show(groupExpCar, true);
    SetTabLook(true);
    if (goldNeed && userCar)
        goldNeed->SetText(NumberUtils::ToKMB(static_cast<std::int32_t>(userCar->gold)));
    // OpenSkinsTab hides both the button and the top-level mark, so coming back has to choose
    // between them again.
    ShowUpgradeButton();
}

void PopupCarUpgrade::OpenSkinsTab() {
    User& user = User::Instance();
    CarUI* car = carUI.get();
    BotUI* bot1 = car ? car->bot1.get() : nullptr;
    // Both branches set the parent of bot1, so a figure moved under parentBotTut during the
    // tutorial goes back to parentOrigin the first time the tab opens with the counter past 1.
    if (user.Item(ItemID::TutUpgradeCar) > 1) {
        Show(tutSelectHero, false);
        if (bot1)
            bot1->transform().SetParent(parentOrigin.get(), false);
    } else {
        Show(tutTabHeroUp, false);
        Show(tutSelectHero, true);
        if (bot1)
            bot1->transform().SetParent(parentBotTut.get(), false);
    }
    SetTabLook(false);
    Show(groupExpCar, false);
    Show(groupStatsCar, false);
    if (GroupSkinUI* tab = groupSkin.get())
        tab->Open();
    if (car)
        car->SpawnBot();
    Show(upgradeCarBtn, false);
    Show(maxCar, false);
}

void PopupCarUpgrade::SetPlus() {
    User& user = User::Instance();
    if (!user.userData || !user.Car())
        return;
    const int slot = user.Car()->slot;
    if (slot < 1 || slot > 3)
        return;
    // With slot 1 the mark at index 0 hides and those at 1 and 2 show; with slot 3 all three hide.
    // Other slot values have returned above and leave the marks as they were.
    for (int i = 0; i < 3; ++i)
        Show(plusObject[static_cast<size_t>(i)], i >= slot);
}

void PopupCarUpgrade::Upgrade() {
    User& user = User::Instance();
    if (!user.userData || !userCar)
        return;
    const auto& rows = CarLevelData::Load().carLevelDatas;
    // A level of -1 would wrap round to 0 here and pass the size check, which is why the sign is
    // tested on its own below.
    const std::size_t next = static_cast<std::size_t>(userCar->level) + 1;
    // The hidden button is not the only guard: a car on the top row has no row to move to.
    if (userCar->level < 0 || next >= rows.size() || !rows[next]) {
        engine::Debug::LogWarning("The car is at its top level; no upgrade");
        return;
    }
    // Gold equal to the price is enough. Nothing has been changed up to this point, so a player
    // who falls short is sent to the shop with the car and the tutorial untouched.
    if (userCar->gold > static_cast<float>(user.Item(ItemID::Gold))) {
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopup<PopupShop>(PopupID::PopupShop, [](PopupShop& shop) { shop.ButtonGoldIAP(); });
        return;
    }
    if (user.Item(ItemID::TutUpgradeCar) <= 1) {
        Show(tutCarUpgrade, false);
        Show(tutTabHeroUp, true);
        if (user.Item(ItemID::TutUpgradeCar) <= 0)
            user.Item(ItemID::TutUpgradeCar) = 1;
    }
    // Read before the car is replaced, since the next row can carry another threshold. With a
    // threshold of 500 and 400 saved, this upgrade reaches 500 and progress starts again at 0.
    const float threshold = userCar->expNeedToNewSkin;
    user.Item(ItemID::expCarCurrent) += kExpPerUpgrade;
    if (threshold == static_cast<float>(user.Item(ItemID::expCarCurrent)))
        user.Item(ItemID::expCarCurrent) = 0;
    // userCar still holds the old row here, so this takes the price that was checked above; after
    // the swap its gold is the price of the following upgrade.
    user.Item(ItemID::Gold) -= static_cast<std::int32_t>(userCar->gold);
    // The profile keeps its own copy: the table's rows stay as the table has them.
    user.Car(std::make_shared<UserCar>(*rows[next]));
    userCar = user.Car();
    if (engine::Slider* slider = sliderExpCar.get()) {
        engine::Tween::KillTarget(*slider);
        slider->SetMaxValue(userCar->expNeedToNewSkin);
        slider->SetValue(static_cast<float>(user.Item(ItemID::expCarCurrent)));
    }
    ShowSkinIcons();
    const CarLevelData& table = CarLevelData::Load();
    const int level = userCar->level;
    // Player stands for no slot opened at this level, and the unlock block below is skipped for
    // it.
    const TypeBot opened = level == table.levelSlot1   ? TypeBot::Pistol
                           : level == table.levelSlot2 ? TypeBot::Riffle
                           : level == table.levelSlot3 ? TypeBot::Bazoka
                                                       : TypeBot::Player;
    if (opened != TypeBot::Player) {
        auto* list = HeroSlots::List(opened);
        // A missing or empty list leaves no hero to unlock, but the slot event is still raised.
        std::shared_ptr<UserBot> first = list && !list->empty() ? list->front() : nullptr;
        if (first) {
            first->isUnlock = true;
            first->isUsing = true;
            HeroSlots::SetUsing(opened, first);
        }
        GameEvent::OnCarUnlockSlot.Invoke();
        GroupSkinUI* tab = groupSkin.get();
        if (NewSkinUnlockPop* notice = tab ? tab->unlockPop.get() : nullptr) {
            notice->gameObject().SetActive(true);
            notice->SetUp(first, true);
        }
    }
    user.Save();
    ShowUpgradeButton();
    // Raised once the profile holds the new car, so listeners that read it find the new level.
    GameEvent::OnCarLevelUp.Invoke();
    SetPlus();
    if (engine::ParticleSystem* fx = particleSystemUpgrade.get()) {
        // Stopping and clearing first restarts the effect from empty when upgrades come faster
        // than it plays out.
        fx->Stop();
        fx->Clear();
        fx->Play();
    }
    if (goldNeed)
        goldNeed->SetText(NumberUtils::ToKMB(static_cast<std::int32_t>(userCar->gold)));
    if (AudioManager::instance)
        AudioManager::instance->Play("levelUp");
    user.Item(ItemID::UpgradeTheCarOnce) += 1;
}
