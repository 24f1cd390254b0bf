#pragma once

#include "battle/boosters/Booster.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vardo::Core {
class Popup;
}

// The trial popup's card: an ally for the battle, for a rewarded ad.
class TryBoosterButton final : public engine::Behaviour {
public:
    Booster booster;
    engine::Ref<Vardo::Core::Popup> popupTry;

    void OnEnable() override;
    void Select();
};
