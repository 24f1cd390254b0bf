#pragma once

// What an enemy is doing; allies read it.
enum class EnemyState : int {
    Spawn = 0,
    Attack = 1,
    Die = 2,
    Win = 3,
    FollowCar = 4,
    FlyRandom = 5,
    FlyToHitCar = 6,
    Attack100 = 7,
    Attack50 = 8,
    Free = 9,
    LeaveTheCar = 10,
    PowerUp = 11,
};
