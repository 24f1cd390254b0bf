#pragma once

#include "enemies/EnemyBase.h"

namespace engine {
class Transform;
}

// A poison thrower: rises from the ground, walks up to the car and, slowed to half pace beside it,
// lobs flasks of poison high over onto the car.
class EnemyPoisonController : public EnemyBase {
public:
    engine::Ref<engine::Transform> bulletPos;

    void OnEnable() override;
    void HandleEvent(const std::string& name) override;
    void EnterAttack() override;
    void UpdateAttack() override;

private:
    void ThrowPoison();
};
