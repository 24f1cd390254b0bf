#pragma once

#include <string>

// What a gun slot holds.
enum class TypeGun : int {
    None = 0,
    SungChinh = 1,
    SungPhu = 2,
};

std::string ToString(TypeGun type);
