#pragma once

#include "profile/records/ItemValue.h"

#include "framework/popup/ItemCell.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class Text;
}

// A list cell for one reward: its icon and its amount.
class ItemValueCell final : public Vardo::Core::ItemCell {
public:
    engine::Ref<engine::Text> txtValue;
    int value = 0;
    // Shows the free-skin picture instead of the item's.
    bool isSkinHero = false;

    using ItemCell::SetData;
    // The amount follows the prefix ("x" when there is none), shortened with K, M, B when `toKMB`.
    void SetDataForItem(ItemValue itemValue, std::optional<std::string> prefix, bool skipIcon, bool toKMB);
    // The main sprite of the cell's id.
    void SetData();
};
