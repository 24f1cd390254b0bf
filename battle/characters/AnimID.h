#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A logical animation of a figure; each figure's table maps it to one or more clips.
enum class AnimID : std::int32_t {
    attack_1 = 0,
    attack_2 = 1,
    die = 2,
    hit = 3,
    idle = 4,
    run = 5,
    spawn = 6,
    idle_run = 7,
    idle_stop = 8,
    start = 9,
    stop = 10,
    shoot = 11,
    victory = 12,
    fixing = 13,
    waving = 14,
    jump = 15,
    runBack = 16,
    powerUp = 17,
    fly = 18,
    fly_attack = 19,
    None = 1000,
};

// The member name; the number as text for a value with no member.
std::string ToString(AnimID id);
// The member of that name, if any.
std::optional<AnimID> ParseAnimID(std::string_view name);
