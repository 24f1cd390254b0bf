#pragma once

#include "framework/utils/LayerID.h"

#include <string_view>

// Layer names by id.
class MyLayer final {
public:
    static std::string_view Get(LayerID id);
};
