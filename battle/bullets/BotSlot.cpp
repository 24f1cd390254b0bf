/*
 * Looks up the hero the profile has equipped for a bot slot.
 */
#include "battle/bullets/BotSlot.h"

#include "profile/User.h"

namespace BotSlot {

// Callers must test for null, as BulletBot::SetDamage does before it reads the damage.
const UserBot* Hero(TypeBot slot) {
    User& user = User::Instance();
    switch (slot) {
    case TypeBot::Pistol:
        return user.UserBot1Using().get();
    case TypeBot::Riffle:
        return user.UserBot2Using().get();
    case TypeBot::Bazoka:
        return user.UserBot3Using().get();
    case TypeBot::Player:
        break;
    }
    return nullptr;
}

} // namespace BotSlot
