#pragma once

#include "enemies/EnemyBase.h"

// Rolls into the car and blows up with it. Its chase also drives the airstrike tutorial: while that
// step is on, a bomb near the car slows the battle and calls for the plane.
class EnemyBombController : public EnemyBase {
public:
    static constexpr float kTutorialReach = 35.f;
    static constexpr float kTutorialTimeScale = 0.2f;

    void OnEnable() override;
    void HandleEvent(const std::string& name) override;
    void EnterAttack() override;
    void UpdateAttack() override;
    void EnterDie() override;
    void UpdateFollowCar() override;
};
