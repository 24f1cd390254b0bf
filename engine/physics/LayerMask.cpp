/*
 * Translates between layer names and numbers through one table of 32 strings, where an empty
 * string means an unnamed layer. The table is filled on first use, built-in names first and the
 * game's settings after them, so a settings entry can replace a built-in name. Lookups scan it in
 * order.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using Names = std::array<std::string, LayerMask::kLayerCount>;

void LoadGameLayers(Names& names) {
    const nlohmann::json* file = Resources::LoadJson("Settings/Layers");
    if (!file || !file->contains("layers") || !(*file)["layers"].is_object())
        return;
    for (const auto& [key, value] : (*file)["layers"].items()) {
        int layer = -1;
        try {
            layer = std::stoi(key);
        } catch (const std::exception&) {
        }
        // A key that failed to parse still has layer -1 here, so bad numbers, bad ranges and
        // values that aren't strings share one warning and the remaining entries still load.
        if (layer < 0 || layer >= LayerMask::kLayerCount || !value.is_string()) {
            Debug::LogWarning("Settings/Layers: ignoring layer entry '" + key + "'");
            continue;
        }
        names[layer] = value.get<std::string>();
    }
}

Names& Table() {
    static Names names = [] {
        Names n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        // Passes the local array, since calling Table() here would re-enter the initialization of
        // its own static.
        LoadGameLayers(n);
        return n;
    }();
    return names;
}

} // namespace

// When two layers share a name the lower number wins.
int LayerMask::NameToLayer(std::string_view name) {
    const Names& names = Table();
    for (int i = 0; i < kLayerCount; ++i)
        if (!names[i].empty() && names[i] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return Table()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("SetLayerName: layer " + std::to_string(layer) + " is not 0 to 31");
    Table()[layer] = std::move(name);
}

} // namespace engine
