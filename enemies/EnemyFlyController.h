#pragma once

#include "enemies/EnemyBase.h"

namespace engine {
class Transform;
}

// A flyer that rises as it comes in, keeps pace beside the car and lobs a shot at it, then drifts
// about above it before it closes in again.
class EnemyFlyController : public EnemyBase {
public:
    engine::Ref<engine::Transform> bulletPos;

    void OnEnable() override;
    void HandleEvent(const std::string& name) override;
    void EnterSpawn() override;
    void UpdateSpawn() override;
    void EnterAttack() override;
    void UpdateAttack() override;
    void EnterDie() override;
    void UpdateLeaveTheCar() override;

protected:
    // A fallen flyer stops its rise and its drift, and leaves a puff above its body.
    void FallDead();

private:
    void Shoot();
};
