#pragma once

#include <memory>

struct LevelBossSetUp;

// The road into a boss battle from its card or its preview.
struct BossFight final {
    // Sets the boss battle's mode, level and boss, and starts the move into battle.
    static void Start(const std::shared_ptr<LevelBossSetUp>& boss);
};
