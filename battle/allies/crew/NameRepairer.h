#pragma once

// The three members of the repair crew.
enum class NameRepairer : int {
    RepairerBlue = 0,
    RepairerRed = 1,
    RepairerGreen = 2,
};
