/*
 * Gives a bot's bullet the damage of the hero in its slot, doubled on a critical roll.
 */
#include "battle/bullets/BulletBot.h"

#include "battle/bullets/BotSlot.h"

#include "engine/core/Random.h"

void BulletBot::SetDamage(TypeBot slot) {
    const UserBot* hero = BotSlot::Hero(slot);
    if (!hero)
        return;
    float damage = hero->damage;
    // A crit of 30 doubles on rolls 1 to 29, and a crit of 0 never does.
    if (hero->crit > static_cast<float>(engine::Random::Range(1, 101)))
        damage *= 2.f;
    bulletDamageBase = damage;
    bulletCurrentDamage = damage;
}
