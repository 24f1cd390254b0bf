#pragma once

#include "profile/records/TypeBot.h"
#include "profile/records/UserBot.h"

// The hero equipped in a bot slot of the profile; null for the player slot or an empty slot.
namespace BotSlot {
const UserBot* Hero(TypeBot slot);
}
