#pragma once

#include "enemies/EnemyBase.h"

#include "engine/core/Ref.h"
#include "engine/pool/PoolLife.h"

// An enemy aimed at for the life it had when it was chosen: reads as null once that life ends,
// also when the pool has already spawned the same copy again for someone else's wave.
class EnemyTarget {
public:
    EnemyTarget() = default;
    EnemyTarget(EnemyBase* enemy) { Reset(enemy); }

    EnemyBase* get() const { return life_.IsCurrent() ? enemy_.get() : nullptr; }
    EnemyBase* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset(EnemyBase* enemy = nullptr) {
        enemy_ = enemy;
        life_ = enemy ? enemy->life() : engine::PoolLife{};
    }

private:
    engine::Ref<EnemyBase> enemy_;
    engine::PoolLife life_;
};
