#pragma once

#include "enemies/EnemyFlyController.h"

// A flyer that comes in like the far flyer but carries no gun: once in reach it dives at the car and
// strikes it with its own clip.
class EnemyFlyNearController : public EnemyFlyController {
public:
    static constexpr float kDiveEndSlowdown = 5.f;

    void HandleEvent(const std::string& name) override;
    void UpdateFollowCar() override;
    void ExitAttack() override;
    void EnterDie() override;
};
