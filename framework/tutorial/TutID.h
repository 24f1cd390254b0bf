/*
 * Numbers the tutorial steps; the profile records completion by these values.
 */
#pragma once

enum class TutID : int {
    None = -1,
    Hider = 0,
    Seeker = 1,
};
