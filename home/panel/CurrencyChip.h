#pragma once

#include "profile/ItemID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Text;
}

// A count of the top bar (gold, tickets), kept in step with the profile.
class CurrencyChip final : public engine::Behaviour {
public:
    ItemID itemID = ItemID::Gold;
    engine::Ref<engine::Text> txtValue;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemChanged(ItemID id, std::int32_t count);
    void ShowCount();
};
