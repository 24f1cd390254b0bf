#pragma once

// What the witch is doing.
enum class WitchState : int {
    Appear = 0,
    Finding = 1,
    Attack = 2,
    Wait = 3,
    FlyRandom = 4,
};
