#pragma once

#include <cstdint>
#include <string>

// What the stand-alone world boss is doing.
enum class BossState : std::int32_t {
    Spawn = 0,
    Free = 1,
    Attack = 2,
    Attack100HP = 3,
    Attack50HP = 4,
    GetHit = 5,
    Die = 6,
    Win = 7,
    JumpToPlayer = 8,
    JumpBack = 9,
};

std::string ToString(BossState state);
