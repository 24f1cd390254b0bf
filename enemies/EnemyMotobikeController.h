#pragma once

#include "enemies/EnemyBase.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// A rider who comes in straight at speed, trailing exhaust, and fires straight shots at the car
// while riding alongside it.
class EnemyMotobikeController : public EnemyBase {
public:
    engine::Ref<engine::Transform> bulletPos;
    engine::Ref<engine::GameObject> posAimCar;
    engine::Ref<engine::GameObject> fxSmokeRun;

    void OnEnable() override;
    void HandleEvent(const std::string& name) override;
    void EnterAttack() override;
    void UpdateAttack() override;
    void EnterDie() override;
    void EnterWin() override;
    void EnterFollowCar() override;

private:
    void Shoot();
    void ShowSmoke(bool on);
};
