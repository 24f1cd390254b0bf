#pragma once

namespace engine {
class SkeletonGraphic;
}
struct LevelBossSetUp;

// A boss's figure in the boss screens.
struct BossFigure final {
    // A UI figure draws a skeleton unit as one reference pixel; the game's art is 100 pixels to a
    // unit, and the boss table's figure scales apply on top of that.
    static constexpr float kPixelsPerUnit = 100.f;

    // Gives the figure the boss's skeleton and skin; false, quietly, while the game has no
    // skeleton data of that name, so the screens show their stand-in instead.
    static bool Load(const LevelBossSetUp& boss, engine::SkeletonGraphic& figure);
};
