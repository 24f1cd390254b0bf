#pragma once

#include "enemies/EnemyState.h"

#include "framework/content/Item.h"

// The base of every enemy and boss: what the car's target search reads. The enemy's state
// machine, health and attacks grow on it.
class EnemyBase : public Mirel_Game::Item {
public:
    EnemyState enemyState = EnemyState::Spawn;

    std::string DumpInfo() const override;
};
