#pragma once

#include "enemies/EnemyBase.h"

namespace engine {
class Transform;
}

// A mud thrower: walks in on the car without a spawn rise and, slowed to half pace beside it,
// hurls mud that splashes onto the car's roof.
class EnemyMudController : public EnemyBase {
public:
    engine::Ref<engine::Transform> bulletPos;

    void OnEnable() override;
    void HandleEvent(const std::string& name) override;
    void EnterAttack() override;
    void UpdateAttack() override;

private:
    void ThrowPoison();
};
