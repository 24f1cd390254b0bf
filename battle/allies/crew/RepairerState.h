#pragma once

// What a repair crew member is doing.
enum class RepairerState : int {
    MovingTofix = 0,
    Fixing = 1,
    GetOff = 2,
    Waving = 3,
};
