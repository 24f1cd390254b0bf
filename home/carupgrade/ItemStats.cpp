/*
 * Shows one stat of the profile's car as a number and a bar. typeStats selects the stat; SetUp
 * fills both at Start and again at each car level-up while the component is enabled.
 */
#include "home/carupgrade/ItemStats.h"

#include "home/StatText.h"

#include "profile/User.h"
#include "profile/tables/CarLevelData.h"

#include "framework/GameEvent.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

void ItemStats::OnEnable() {
    GameEvent::OnCarLevelUp.RemoveListener(this, &ItemStats::SetUp);
    GameEvent::OnCarLevelUp.AddListener(this, &ItemStats::SetUp);
}

void ItemStats::OnDisable() {
    GameEvent::OnCarLevelUp.RemoveListener(this, &ItemStats::SetUp);
}

void ItemStats::Start() {
    SetUp();
}

void ItemStats::SetUp() {
    User& user = User::Instance();
    if (!user.userData || !user.Car())
        return;
    userCar = user.Car();
    const UserCar& car = *userCar;
    const CarLevelData& table = CarLevelData::Load();
    std::string text;
    float maximum = 0.f;
    float value = 0.f;
    // The number is rounded for reading, but the bar keeps the exact value.
    const auto rounded = [&](float stat, float most) {
        text = StatText::Default(StatText::Round1(stat));
        maximum = most;
        value = stat;
    };
    switch (typeStats) {
    // Levels are stored from zero, so a stored 4 reads as 5 while the bar is set to 4.
    case Stats::Level:
        text = std::to_string(car.level + 1);
        maximum = kLevelBarMax;
        value = static_cast<float>(car.level);
        break;
    case Stats::Damage:
        rounded(car.damage, table.maxDmage);
        break;
    case Stats::HP:
        rounded(car.hp, table.maxHP);
        break;
    case Stats::Def:
        rounded(car.def, table.maxDef);
        break;
    case Stats::Crit:
        rounded(car.crit, table.maxCrit);
        break;
    case Stats::Slot:
        text = std::to_string(car.slot);
        maximum = table.maxSlot;
        value = static_cast<float>(car.slot);
        break;
    }
    // Despite its name, this label shows the current value, not the maximum.
    if (maxValue)
        maxValue->SetText(text);
    if (engine::Slider* bar = slider.get()) {
        // The range is set before the tween so the new value is not clamped to the old one. The
        // running tween is stopped so two do not drive the same bar.
        bar->SetMaxValue(maximum);
        engine::Tween::KillTarget(*bar);
        engine::Tween::Value(*bar, value, kTweenSeconds);
    }
}
