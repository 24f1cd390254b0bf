#pragma once

#include "profile/ItemID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

// One entry of the wheel: its icon and its count.
class SpinCell final : public engine::Behaviour {
public:
    ItemID id = ItemID::None;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Image> icon;

    void SetData(ItemID item, std::int32_t count);
};
