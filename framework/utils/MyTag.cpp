/*
 * Maps a tag id to its fixed name through one switch.
 */
#include "framework/utils/MyTag.h"

std::string_view MyTag::Get(TagID id) {
    switch (id) {
    case TagID::Player:
        return "Player";
    case TagID::Enemy:
        return "Enemy";
    case TagID::Food:
        return "Food";
    case TagID::Bullet:
        return "Bullet";
    case TagID::Default:
        return "Default";
    case TagID::Untagged:
        return "Untagged";
    case TagID::Pet:
        return "Pet";
    }
    // Reached only by a value cast from outside the enumeration.
    return {};
}
