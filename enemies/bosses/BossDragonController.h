#pragma once

#include "enemies/EnemyBase.h"
#include "enemies/bosses/TypeDragonAttack.h"

#include "engine/core/Routine.h"
#include "engine/pool/PoolLife.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class BoxCollider2D;
class ParticleSystem;
} // namespace engine

// The dragon boss, green, red or blue. In the waves it flies after the car breathing fire; in boss
// mode it enters in smoke, rests, heals a little, and walks up to the car for a bite and then for
// a fire breath, walking home after each. Its fire burns the car through a box tagged "BoxFire".
class BossDragonController : public EnemyBase {
public:
    static constexpr float kBossModeSpeed = 6.f;
    static constexpr float kCampaignSpeed = 16.f;
    static constexpr float kBossModeFactor = 3.f;
    static constexpr float kHeal = 0.05f;

    float timeFree = 0.f;
    ::TypeDragonAttack TypeDragonAttack = ::TypeDragonAttack::AttackNear;
    engine::Vector3 startPos{17.f, -10.f, 0.f};
    bool isDragonGreen = false;
    bool isDragonRed = false;
    bool isDragonBlue = false;
    engine::Ref<engine::ParticleSystem> fireDragon;
    engine::Ref<engine::BoxCollider2D> boxFire;
    engine::Ref<FxItem> fxHealing;

    void OnEnable() override;
    void OnDisable() override;
    void HandleEvent(const std::string& name) override;
    void EnterSpawn() override;
    void UpdateSpawn() override;
    void EnterAttack() override;
    void UpdateAttack() override;
    void EnterDie() override;
    void EnterFollowCar() override;
    void UpdateFollowCar() override;
    void EnterFollowCarSlow() override;
    void EnterAttack100() override;
    void UpdateAttack100() override;
    void ExitAttack100() override;
    void EnterAttack50() override;
    void UpdateAttack50() override;
    void ExitAttack50() override;
    void EnterFree() override;
    void UpdateFree() override;
    void EnterLeaveTheCar() override;
    void UpdateLeaveTheCar() override;
    void EnterPowerUp() override;
    void ExitPowerUp() override;

    // The breath: after `delay` seconds the fire shows and burns for `duration` seconds.
    void ShowFire(float delay, float duration);
    // Every breath ends now: pending ones never show, a showing one goes out.
    void StopFire();
    bool isFireShowing() const { return fireShowing_; }

private:
    engine::Routine DelayShowFire(float delay, float duration);
    engine::Routine IE_PlayFXAppear();
    void Fire(bool on);
    void KillHealing();

    std::vector<engine::Coroutine> fireRoutines_;
    engine::Coroutine appear_;
    engine::PoolLife healingLife_;
    engine::Tween jump_;
    bool fireShowing_ = false;
};
