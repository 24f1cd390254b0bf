#pragma once

#include <string>

// What the car is doing; enemies and the director read it. MovingHome is never set: the win
// drive uses MovingToStation.
enum class CarState : int {
    Free = 0,
    Start = 1,
    Running = 2,
    MovingToStation = 3,
    Hit = 4,
    Stop = 5,
    Die = 6,
    Upgrading = 7,
    MovingHome = 8,
    ReadyFightingBoss = 9,
    FightingBoss = 10,
    ReadyFollowEnemy = 11,
};

std::string ToString(CarState state);
