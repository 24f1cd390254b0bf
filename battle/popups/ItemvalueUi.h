#pragma once

#include "profile/ItemID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

// A live counter of one profile item.
class ItemvalueUi final : public engine::Behaviour {
public:
    ItemID itemID = ItemID::None;
    // May be left empty.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtValue;

    void OnEnable() override;

private:
    void OnItemChanged(ItemID id, std::int32_t count);
    void ShowCount();
};
