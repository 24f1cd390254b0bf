#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name. The engine's own names come first; the game names its layers in
// data/Settings/Layers.json ({"layers": {"8": "Car"}}), read on first use. The same file holds the
// collision matrix as the pairs of named layers that never meet ({"ignoreCollisions": [["Car",
// "Enemy"]]}); the physics world reads it when it starts, and every other pair meets.
class LayerMask final {
public:
    static constexpr int kLayerCount = 32;

    // -1 when no layer carries the name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
};

} // namespace engine
