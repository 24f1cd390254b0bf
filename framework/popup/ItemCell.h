#pragma once

#include "profile/ItemID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Image;
}

namespace Vardo::Core {

// A small cell showing an item's icon.
class ItemCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    ItemID itemID = ItemID::None;

    // Keeps the id; unless skipIcon, shows the gold icon when the flag is set, else the item's own.
    virtual void SetData(ItemID id, std::int32_t flag, bool skipIcon);
    virtual void Reset();
};

} // namespace Vardo::Core
