#pragma once

// Which setting a sliding switch stands for.
enum class toggleName : int {
    Mussic = 0,
    Sound = 1,
};
