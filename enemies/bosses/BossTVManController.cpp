/*
 * Drives a boss that goes between resting and two kinds of attack, built on the hooks of
 * EnemyBase. Update runs the timer that turns a rest into a sound wave, the Enter hooks pick the
 * clip or the next state, and HandleEvent turns the clip's "hit" event into damage or a wave,
 * depending on enemyState. isPowerUp lasts across states and is cleared in OnEnable, so the boost
 * comes once per enabling.
 */
#include "enemies/bosses/BossTVManController.h"

#include "enemies/HealthBarController.h"
#include "enemies/bosses/BossHit.h"
#include "enemies/bosses/BossPace.h"
#include "enemies/states/EnemyStates.h"

#include "battle/bullets/BulletBase.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/Time.h"

void BossTVManController::OnEnable() {
    EnemyBase::OnEnable();
    isPowerUp = false;
    timeHoiSongAm = 0.f;
    // The extra health fills the bar too: the boss starts at full health.
    healthBase += mauNoiTai;
    health = healthBase;
    ChangeState<FreeState>();
}

void BossTVManController::Start() {
    EnemyBase::Start();
    transform().SetPosition({15.f, -10.f, 0.f});
}

void BossTVManController::Update() {
    EnemyBase::Update();
    BossPace::Keep(*this);
    if (isInert() || enemyState == EnemyState::Die)
        return;
    timeHoiSongAm += engine::Time::deltaTime;
    // The timer also runs above half health and during attacks, so a wave that is due waits for
    // the next rest, and the first can come as soon as health drops below half.
    if (timeHoiSongAm >= kWaveEvery && health < 0.5f * healthBase && enemyState == EnemyState::Free) {
        timeHoiSongAm = 0.f;
        ChangeState<Attack50HealthState>();
    }
}

void BossTVManController::EnterFree() {
    EnemyBase::EnterFree();
    if (isPowerUp || health >= healthBase / 3.f)
        return;
    isPowerUp = true;
    // With healthBase 3000, a rest begun at 900 is below the 1000 mark: 600 is added, giving 1500,
    // and damage is multiplied by 1.2.
    health += kPowerUpHeal * healthBase;
    if (HealthBarController* bar = healthBar.get())
        bar->SetValue(healthBase > 0.f ? health / healthBase : 0.f);
    damage *= kPowerUpDamage;
}

void BossTVManController::EnterAttack50() {
    enemyState = EnemyState::Attack50;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::attack_2, true, 1.f, false);
}

void BossTVManController::UpdateAttack50() {
    timeInState += engine::Time::deltaTime;
    const CharacterAnim* a = anim.get();
    const float playSpeed = a && a->TimeScale() > 0.f ? a->TimeScale() : 1.f;
    if (timeInState >= ClipLength(AnimID::attack_1, playSpeed))
        ChangeState<FreeState>();
}

void BossTVManController::HandleEvent(const std::string& name) {
    if (isInert() || !isActiveAndEnabled() || name != "hit")
        return;
    if (enemyState == EnemyState::Attack50) {
        SpawnSongAm();
    } else if (enemyState == EnemyState::Attack100) {
        if (TrainManager* car = target.get())
            BossHit::Damage(*car, damage);
    }
}

void BossTVManController::SpawnSongAm() {
    // The cast gives null both when nothing was emitted and when the item is no BulletBase.
    auto* wave = dynamic_cast<BulletBase*>(Talven::GameCore::ContentPoolable::Emit(ItemID::ice_bullet));
    if (!wave)
        return;
    wave->transform().SetPosition(posSongAm ? posSongAm->position() : transform().position());
    wave->AddForce();
}

void BossTVManController::OnRevive() {
    ChangeState<FreeState>();
}

void BossTVManController::EnterAttack() {
    enemyState = EnemyState::Attack;
    ChangeState<Attack100HealthState>();
}
