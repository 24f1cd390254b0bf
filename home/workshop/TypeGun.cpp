/*
 * Gives a TypeGun's name as text, or its number for a value outside the enum.
 */
#include "home/workshop/TypeGun.h"

std::string ToString(TypeGun type) {
    switch (type) {
    case TypeGun::None:
        return "None";
    case TypeGun::SungChinh:
        return "SungChinh";
    case TypeGun::SungPhu:
        return "SungPhu";
    }
    return std::to_string(static_cast<int>(type));
}
