#pragma once

#include "enemies/EnemyBase.h"

// Walkers, tanks and dogs: the base chase and death, with their own attack and sounds. A dog or a
// tank lunges at the car instead of standing to attack.
class EnemyBasicController : public EnemyBase {
public:
    bool isDogEnemy = false;

    void OnEnable() override;
    void EnterSpawn() override;
    void EnterAttack() override;
    void UpdateAttack() override;
    void EnterDie() override;
    void GoldFxEnemyDie() override;
};
