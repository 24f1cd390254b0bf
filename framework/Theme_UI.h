#pragma once

#include "engine/core/Behaviour.h"
#include "framework/ThemeItems.h"

#include <vector>

// Shows the objects of the active theme and hides the others, each time it is enabled.
class Theme_UI final : public engine::Behaviour {
public:
    void OnEnable() override;
    void SetActive(bool value);

    std::vector<ThemeItems> themeObjectsList;
};
