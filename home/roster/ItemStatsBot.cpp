/*
 * Shows one stat of the picked hero, chosen by typeStats, as a number and a sliding bar. Picks and
 * level-ups share one handler, which draws from the hero it is given, so a level-up that raises
 * both events simply draws twice. On enable the bar starts with the equipped player hero.
 */
#include "home/roster/ItemStatsBot.h"

#include "home/StatText.h"
#include "home/roster/HeroSlots.h"

#include "profile/User.h"

#include "framework/GameEvent.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

void ItemStatsBot::OnEnable() {
    GameEvent::OnSelectSkin.RemoveListener(this, &ItemStatsBot::OnSelectSkin);
    GameEvent::OnSelectSkin.AddListener(this, &ItemStatsBot::OnSelectSkin);
    GameEvent::OnLevelUpChar.RemoveListener(this, &ItemStatsBot::OnSelectSkin);
    GameEvent::OnLevelUpChar.AddListener(this, &ItemStatsBot::OnSelectSkin);
    // Without profile data the handler gets null and leaves the bar as it is.
    OnSelectSkin(User::Instance().userData ? User::Instance().UserPlayerUsing().get() : nullptr);
}

void ItemStatsBot::OnDisable() {
    GameEvent::OnSelectSkin.RemoveListener(this, &ItemStatsBot::OnSelectSkin);
    GameEvent::OnLevelUpChar.RemoveListener(this, &ItemStatsBot::OnSelectSkin);
}

void ItemStatsBot::OnSelectSkin(UserBot* hero) {
    if (!hero)
        return;
    // A hero outside the lists is still drawn, but userBot keeps its earlier value.
    if (auto entry = HeroSlots::Find(hero))
        userBot = entry;
    float maximum = 0.f;
    float shown = 0.f;
    std::string text;
    switch (typeStats) {
    case TypeStatsBot::Level:
        maximum = static_cast<float>(hero->levelMax3);
        // With levelMax3 at 30, a hero at level 12 fills 12 of 30, while a locked one fills the
        // bar and reads 30.
        shown = static_cast<float>(hero->isUnlock ? hero->level : hero->levelMax3);
        text = std::to_string(hero->isUnlock ? hero->level : hero->levelMax3);
        break;
    case TypeStatsBot::Damage:
        maximum = hero->damageMax;
        shown = hero->isUnlock ? hero->damage : hero->damageMax;
        // Only the text is rounded; the bar gets the exact value.
        text = StatText::Default(StatText::Round1(shown));
        break;
    case TypeStatsBot::Crit:
        maximum = hero->critMax;
        shown = hero->isUnlock ? hero->crit : hero->critMax;
        text = StatText::Default(StatText::Round1(shown));
        break;
    }
    if (value)
        value->SetText(text);
    if (engine::Slider* bar = slider.get()) {
        // The range comes first, so the new value is measured against this hero's maximum and not
        // the last one's.
        bar->SetMaxValue(maximum);
        // After quick picks an earlier tween may still be running and would pull the bar towards
        // the old hero's value.
        engine::Tween::KillTarget(*bar);
        engine::Tween::Value(*bar, shown, kTweenSeconds);
    }
}
