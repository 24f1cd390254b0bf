#pragma once

#include "profile/ItemID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// One reward icon of the mode preview.
class CellReview final : public engine::Behaviour {
public:
    ::ItemID ItemID = ::ItemID::Gold;
    engine::Ref<engine::Image> Icon;

    void OnEnable() override { SetUp(); }
    void SetUp();
};
