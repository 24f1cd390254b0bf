#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One decoration of the home station; its effect icon marks it as built.
class ItemHomeStation final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> fxIcon;
};
