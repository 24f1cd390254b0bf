#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sorting layers in drawing order, back to front. Unknown names sort as "Default".
class SortingLayer final {
public:
    static int GetLayerValueFromName(std::string_view name);
    static const std::vector<std::string>& layers();
    static void SetLayers(std::vector<std::string> backToFront);
};

} // namespace engine
