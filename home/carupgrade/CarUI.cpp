/*
 * Dresses the garage's car figure in the skin of the profile's car and swaps what rides on it. The
 * skin is set on enable and again at each level-up until the component is disabled. SpawnBot and
 * HideBot are opposites that switch between crew and gun.
 */
#include "home/carupgrade/CarUI.h"

#include "home/carupgrade/GunSkinControl.h"
#include "home/roster/BotUI.h"

#include "profile/User.h"

#include "framework/GameEvent.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"

#include <array>

void CarUI::OnEnable() {
    // Removing first keeps a single subscription if one is left from an earlier enable.
    GameEvent::OnCarLevelUp.RemoveListener(this, &CarUI::SetUp);
    GameEvent::OnCarLevelUp.AddListener(this, &CarUI::SetUp);
    SetUp();
}

void CarUI::OnDisable() {
    GameEvent::OnCarLevelUp.RemoveListener(this, &CarUI::SetUp);
}

void CarUI::SetUp() {
    User& user = User::Instance();
    if (!user.userData || !user.Car())
        return;
    userCar = user.Car();
    engine::SkeletonGraphic* figure = skeletonGraphic.get();
    if (!figure || !figure->valid())
        return;
    // The skeleton's skins are named by car and phase, as in car_5/phase_1. Resetting the slots
    // makes them take the new skin's attachments instead of keeping the old ones.
    figure->skeleton().SetSkin(ToString(userCar->skin) + kPhase);
    figure->skeleton().SetSlotsToSetupPose();
}

void CarUI::SpawnBot() {
    User& user = User::Instance();
    if (!user.userData)
        return;
    if (gunSkinControl)
        gunSkinControl->gameObject().SetActive(false);
    if (BotUI* figure = player.get()) {
        figure->gameObject().SetActive(true);
        figure->SetUp(user.UserPlayerUsing(), 0);
    }
    const int slot = user.Car() ? user.Car()->slot : 0;
    const std::array<BotUI*, 3> bots{bot1.get(), bot2.get(), bot3.get()};
    const std::array<std::shared_ptr<UserBot>, 3> heroes{user.UserBot1Using(), user.UserBot2Using(),
                                                         user.UserBot3Using()};
    // With slot 2, bot1 and bot2 appear and bot3 is left as it was. The check also keeps the index
    // inside the three-element arrays. The player is figure 0, so bots are numbered from 1.
    if (slot >= 1 && slot <= 3)
        for (int i = 0; i < slot; ++i)
            if (BotUI* figure = bots[static_cast<size_t>(i)]) {
                figure->gameObject().SetActive(true);
                figure->SetUp(heroes[static_cast<size_t>(i)], i + 1);
            }
    if (tutSelectBot1)
        tutSelectBot1->SetActive(user.Item(ItemID::TutUpgradeCar) < 2);
}

void CarUI::HideBot() {
    if (gunSkinControl)
        gunSkinControl->gameObject().SetActive(true);
    for (BotUI* figure : {player.get(), bot1.get(), bot2.get(), bot3.get()})
        if (figure)
            figure->gameObject().SetActive(false);
}
