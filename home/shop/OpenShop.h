#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// A button that opens the shop on a chosen tab, from any home screen.
class OpenShop final : public engine::Behaviour {
public:
    enum class Tab : int { Gold_IAP = 0, Hammer_IAP = 1, Gold_Free = 2, Hammer_Free = 3 };

    engine::Ref<engine::Button> buttonOpenShop;
    Tab tabOpen = Tab::Gold_IAP;

    void Open();

    void Start() override;
};
