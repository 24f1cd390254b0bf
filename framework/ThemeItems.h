#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Theme.h"

#include <vector>

// The objects shown only under one theme.
struct ThemeItems {
    Theme theme = Theme::Normal;
    std::vector<engine::Ref<engine::GameObject>> listObjects;
};
