#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

// The rest stop's look: one of its looks per map theme is shown.
class TramDungControl final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> tramdungSo;

    void OnEnable() override;
};
