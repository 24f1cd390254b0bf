/*
 * Fills one hero card in up to three passes, each writing over the texts of the one before. The
 * first shows the hero as it is, isNewChar then replaces that with a preview of the next stage,
 * and isCharMax finally turns the stats into bars against their maximums. The hero record is only
 * read here.
 */
#include "home/evolve/EvolveGroupChar.h"

#include "home/StatText.h"
#include "home/roster/BotUI.h"

#include "profile/records/UserBot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <string>

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

void SetBar(const engine::Ref<engine::Slider>& slider, float maximum, float value) {
    if (!slider)
        return;
    // The maximum goes in first, so the value is set against this hero's range and not the one
    // left by the previous hero.
    slider->SetMaxValue(maximum);
    slider->SetValue(value);
}

std::string Upper(std::string text) {
    // Goes byte by byte, and the unsigned cast is needed because toupper is undefined for negative
    // char values.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

void EvolveGroupChar::SetUp(std::shared_ptr<UserBot> hero) {
    userBot = std::move(hero);
    if (!userBot)
        return;
    const UserBot& h = *userBot;
    SetText(damage, StatText::Default(h.damage));
    SetText(crit, StatText::Default(h.crit));
    // Indexed by stage: with caps of 30, 60 and 90, a level 30 hero at stage 0 reads "Level 30/30"
    // here, and the preview below reads "Level 30/60".
    const int caps[3] = {h.levelMax1, h.levelMax2, h.levelMax3};
    if (h.mucDotPha >= 0 && h.mucDotPha <= 2)
        SetText(level, "Level " + std::to_string(h.level) + "/" + std::to_string(caps[h.mucDotPha]));
    SetStar(h.star);
    if (BotUI* figure = botUI.get())
        figure->ChangeDataAsset(h);
    if (isNewChar) {
        // A display copy: the hero itself changes only when the evolve is paid.
        UserBot next = h;
        next.mucDotPha += 1;
        next.star += 1;
        SetStar(next.star);
        // The copy is already one stage up, so 1 picks the first stage's bonuses and the second
        // level cap. A damage of 100 with a bonus of 25 previews as 125, with 25 as the raise.
        const bool toStage1 = next.mucDotPha == 1;
        const float damageUp = toStage1 ? h.damageDotPha1 : h.damageDotPha2;
        const float critUp = toStage1 ? h.critDotPha1 : h.critDotPha2;
        next.damage += damageUp;
        next.crit += critUp;
        SetText(damage, StatText::Default(next.damage));
        SetText(crit, StatText::Default(next.crit));
        SetText(textDamageUp, "+" + StatText::Default(damageUp));
        SetText(textCritUp, "+" + StatText::Default(critUp));
        SetText(level, "Level " + std::to_string(h.level) + "/" +
                           std::to_string(toStage1 ? h.levelMax2 : h.levelMax3));
        if (BotUI* figure = botUI.get())
            figure->ChangeDataAsset(next);
    }
    SetText(nameHero, Upper(h.name));
    if (isCharMax) {
        SetBar(levelSlider, static_cast<float>(h.levelMax3), static_cast<float>(h.level));
        SetText(level, std::to_string(h.level) + "/" + std::to_string(h.levelMax3));
        SetBar(atkSlider, h.damageMax, h.damage);
        SetText(damage, StatText::Default(h.damage) + "/" + StatText::Default(h.damageMax));
        SetBar(critSlider, h.critMax, h.crit);
        SetText(crit, StatText::Default(h.crit) + "/" + StatText::Default(h.critMax));
    }
}

void EvolveGroupChar::SetStar(int count) {
    // A count of 2 lights the first two stars and darkens the rest; a count past the end lights
    // them all.
    for (int j = 0; j < static_cast<int>(stars.size()); ++j)
        if (stars[static_cast<size_t>(j)])
            stars[static_cast<size_t>(j)]->SetActive(j < count);
}
