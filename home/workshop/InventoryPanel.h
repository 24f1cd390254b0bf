#pragma once

#include "home/workshop/Gun.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class GunButton;

// The gun slot panel: slots between which a gun is dragged.
class InventoryPanel final : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "InventoryPanel";
    static constexpr const char* kResourcePath = "Home/InventoryPanel";

    std::vector<engine::Ref<GunButton>> gunSlots;
    // The gun being dragged, and the gun of the slot under the pointer.
    std::shared_ptr<Gun> buttonSellect;
    std::shared_ptr<Gun> buttonTemp;

    void OnShow();
    void SaveInventory();
};
