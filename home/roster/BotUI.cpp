/*
 * Dresses a skeleton figure as a hero. A figure with isIntoTheCar set also listens to the roster's
 * events: a pick of its own type is previewed, and an equip makes it read its slot again. Other
 * figures change only when SetUp or ChangeDataAsset is called.
 */
#include "home/roster/BotUI.h"

#include "home/roster/HeroSlots.h"

#include "framework/GameEvent.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

void BotUI::OnEnable() {
    if (!isIntoTheCar)
        return;
    GameEvent::OnSelectSkin.RemoveListener(this, &BotUI::OnSelectSkin);
    GameEvent::OnSelectSkin.AddListener(this, &BotUI::OnSelectSkin);
    GameEvent::OnEquipSkin.RemoveListener(this, &BotUI::OnEquipSkin);
    GameEvent::OnEquipSkin.AddListener(this, &BotUI::OnEquipSkin);
}

void BotUI::OnDisable() {
    GameEvent::OnSelectSkin.RemoveListener(this, &BotUI::OnSelectSkin);
    GameEvent::OnEquipSkin.RemoveListener(this, &BotUI::OnEquipSkin);
}

void BotUI::SetUp(std::shared_ptr<UserBot> hero, int index) {
    userBot = std::move(hero);
    botIndex = index;
    if (userBot)
        ChangeDataAsset(*userBot);
}

// A preview only: userBot keeps the equipped hero.
void BotUI::OnSelectSkin(UserBot* hero) {
    if (hero && userBot && userBot->type == hero->type)
        ChangeDataAsset(*hero);
}

// The event's hero is ignored, so an equip in another slot also ends a preview here. botIndex
// serves as the TypeBot value, hence the range check before the cast.
void BotUI::OnEquipSkin(UserBot*) {
    if (botIndex < 0 || botIndex >= HeroSlots::kSlots)
        return;
    userBot = HeroSlots::Using(static_cast<TypeBot>(botIndex));
    if (userBot)
        ChangeDataAsset(*userBot);
}

void BotUI::ChangeDataAsset(const UserBot& hero) {
    engine::SkeletonGraphic* figure = skeletonGraphic.get();
    const int type = static_cast<int>(hero.type);
    if (!figure || type < 0 || type >= HeroSlots::kSlots)
        return;
    figure->startingAnimation = "idle";
    figure->startingLoop = true;
    if (!figure->SetSkeletonData(HeroSlots::kFigures[type]))
        return;
    // Skins belong to the loaded skeleton, so this follows the data; the setup pose then makes the
    // slots take the new skin's attachments.
    figure->skeleton().SetSkin(ToString(hero.skin));
    figure->skeleton().SetSlotsToSetupPose();
}
