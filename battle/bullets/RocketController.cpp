/*
 * Gives the rocket its damage from a hero's record and its launch push, then turns it along its
 * flight until it falls past a limit. There it emits the blast, ends itself and plays the sound.
 */
#include "battle/bullets/RocketController.h"

#include "battle/GlobalData.h"
#include "battle/bullets/BotSlot.h"

#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <numbers>

void RocketController::SetDamage(TypeBot slot) {
    // With no hero in the slot, the damage set before stays.
    if (const UserBot* hero = BotSlot::Hero(slot)) {
        bulletDamageBase = hero->damage;
        bulletCurrentDamage = hero->damage;
    }
}

void RocketController::AddForce() {
    if (const UserBot* hero = BotSlot::Hero(TypeBot::Bazoka))
        bulletCurrentDamage = hero->damage;
    Push(force);
}

void RocketController::Update() {
    if (const engine::Rigidbody2D* body = bulletRB.get()) {
        engine::Vector2 v = body->velocity();
        // A velocity of (1, 1) gives 45 degrees. At 0.02 s a frame the slerp covers 20 * 0.02 =
        // 0.4 of the remaining turn.
        float heading = std::atan2(v.y, v.x) * 180.f / std::numbers::pi_v<float>;
        transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(),
                                                          engine::Quaternion::Euler(0.f, 0.f, heading),
                                                          kTurnRate * engine::Time::deltaTime));
    }
    float limit = GlobalData::gameMode == GameMode::BossWorld ? kFallLimitBossWorld : kFallLimit;
    if (transform().position().y >= limit)
        return;
    // The blast takes the rocket's position before Kill() ends it.
    if (Mirel_Game::Item* blast = Talven::GameCore::ContentPoolable::Emit(ItemID::enemy_hit_bazoka))
        blast->transform().SetPosition(transform().position());
    Kill();
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("bazoka2");
}
