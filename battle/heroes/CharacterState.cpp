/*
 * Maps a CharacterState to its name, or to its number when the value is out of range.
 */
#include "battle/heroes/CharacterState.h"

#include <array>

std::string ToString(CharacterState state) {
    // Indexed by the enum's value, so the order must match CharacterState: 12 gives "Stun".
    static constexpr std::array<const char*, 13> names{
        "Spawn",  "Start", "MovingToCar", "JumpIntoTheCar", "Free",         "FindingTarget", "Shoot",
        "Reload", "Hit",   "Die",         "Victory",        "ShootingBoss", "Stun"};
    const int i = static_cast<int>(state);
    return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : std::to_string(i);
}
