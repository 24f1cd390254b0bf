/*
 * Turns a car state into its name by array index, so the names must follow the enum's order; an
 * unlisted 12 gives "12".
 */
#include "battle/car/CarState.h"

#include <array>

std::string ToString(CarState state) {
    static constexpr std::array<const char*, 12> names{
        "Free", "Start",     "Running",    "MovingToStation",   "Hit",          "Stop",
        "Die",  "Upgrading", "MovingHome", "ReadyFightingBoss", "FightingBoss", "ReadyFollowEnemy"};
    const int i = static_cast<int>(state);
    return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : std::to_string(i);
}
