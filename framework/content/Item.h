#pragma once

#include "framework/content/ILiveContentPoolable.h"

#include "profile/ItemID.h"

namespace Mirel_Game {

// The root of every spawnable template of the game; its id names the template for spawning.
class Item : public ILiveContentPoolable {
public:
    ItemID id = ItemID::None;
};

} // namespace Mirel_Game
