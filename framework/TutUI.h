/*
 * Two button identifiers with fixed integer values, 0 and 1.
 */
#pragma once

enum class TutUI : int {
    ButtonMove = 0,
    ButtonHide = 1,
};
