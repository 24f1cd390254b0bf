#pragma once

#include "framework/content/Item.h"

#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The pooled icon the payment gate flies to the counters.
class ItemIcon final : public Mirel_Game::Item {
public:
    engine::Ref<engine::Image> icon;

    // The main sprite of the id.
    void SetData(ItemID id);
};
