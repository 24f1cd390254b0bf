#pragma once

#include "enemies/EnemyBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

#include <array>

// The toilet boss: it sits and strikes the car on its clip's "hit" events. Its laser round, when
// something moves it to attack, leaps aside and sweeps the car with its two beams.
class BossSkibidiToiletController : public EnemyBase {
public:
    static constexpr float kLaserSeconds = 3.f;
    static constexpr int kAttacksBeforeLaser = 2;
    static inline const engine::Vector3 kSeat{15.f, -10.f, 0.f};
    static inline const engine::Vector3 kLaserSeat{20.f, -10.f, 0.f};

    int numberAttackNormal = 0;
    std::array<engine::Ref<engine::GameObject>, 2> lazer;
    float mauNoiTai = 0.f;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnRevive() override;
    void HandleEvent(const std::string& name) override;
    void EnterAttack() override;
    void UpdateAttack() override {}
    void EnterAttack100() override;
    void EnterAttack50() override;
    void UpdateAttack50() override;
    void ExitAttack50() override;
    void EnterDie() override;

private:
    void Lasers(bool on);
    void JumpTo(engine::Vector3 seat);
    engine::Tween jump_;
};
