#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The boss mode's road into battle: the swipe list of bosses, closed by the move into battle.
class PopupSelectBoss final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> hammerShopPopupBoss;
    engine::Ref<engine::Button> coinShopPopupBoss;

    void OnEnable() override;
    void OnDisable() override;
    void OnClickCancel();
    void ClickHammerShop() {}
    void ClickCoinShop() {}
};
