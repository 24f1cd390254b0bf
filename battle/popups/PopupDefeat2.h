#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
} // namespace engine

// The second popup of a lost battle, once its rewards are paid: play the same battle again, go to
// the car upgrade, or go home.
class PopupDefeat2 final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Transform> groupItemDrop;

    void OnEnable() override;
    void OnShow() override;
    void Retry();
    void ClickUpgrade();
    void Close() override;
};
