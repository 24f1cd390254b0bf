/*
 * Keeps the one list of sorting layer names, back to front, and turns a name into its position in
 * it.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"BackGround", "Default", "Slot", "Character", "Foreground", "UI"};
    return layers;
}

} // namespace

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end())
        it = std::find(l.begin(), l.end(), "Default");
    // With the built-in list "Slot" gives 2 and an unknown name 1; a list without "Default" gives
    // unknown names 0.
    return it == l.end() ? 0 : static_cast<int>(it - l.begin());
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

void SortingLayer::SetLayers(std::vector<std::string> backToFront) {
    Layers() = std::move(backToFront);
}

} // namespace engine
