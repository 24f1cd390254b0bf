/*
 * Names the phases of a drone's life, with their values fixed.
 */
#pragma once

enum class DroneState : int {
    Spawn = 0,
    Free = 1,
    Finding = 2,
    Attack = 3,
    Die = 4,
};
