#pragma once

namespace engine {
class SkeletonGraphic;
}
struct LevelBossSetUp;

// A boss's figure in the boss screens.
struct BossFigure final {
    // Gives the figure the boss's skeleton and skin; false, quietly, while the game has no
    // skeleton data of that name, so the screens show their stand-in instead.
    static bool Load(const LevelBossSetUp& boss, engine::SkeletonGraphic& figure);
};
