#pragma once

#include "profile/ItemID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A reward a mode preview shows: the item's icon.
class CellReview final : public engine::Behaviour {
public:
    ItemID itemID = ItemID::Gold;
    engine::Ref<engine::Image> Icon;

    void OnEnable() override { SetUp(); }
    void SetUp();
};
