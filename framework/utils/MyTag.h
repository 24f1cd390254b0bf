#pragma once

#include "framework/utils/TagID.h"

#include <string_view>

// Tag names by id.
class MyTag final {
public:
    static std::string_view Get(TagID id);
};
