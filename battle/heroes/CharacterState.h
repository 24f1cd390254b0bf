#pragma once

#include <string>

// What a hero or bot is doing; a bot's object is named after it.
enum class CharacterState : int {
    Spawn = 0,
    Start = 1,
    MovingToCar = 2,
    JumpIntoTheCar = 3,
    Free = 4,
    FindingTarget = 5,
    Shoot = 6,
    Reload = 7,
    Hit = 8,
    Die = 9,
    Victory = 10,
    ShootingBoss = 11,
    Stun = 12,
};

std::string ToString(CharacterState state);
