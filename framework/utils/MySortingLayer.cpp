/*
 * Looks up a sorting layer's name by id and applies it, with a draw order, to a renderer.
 */
#include "framework/utils/MySortingLayer.h"

#include <string>

std::optional<std::string_view> MySortingLayer::Get(SortingLayerID id) {
    switch (id) {
    case SortingLayerID::Slot:
        return "Slot";
    case SortingLayerID::Character:
        return "Character";
    case SortingLayerID::UI:
        return "UI";
    case SortingLayerID::Foreground:
        return "Foreground";
    default:
        return std::nullopt;
    }
}

void MySortingLayer::SetSortingLayer(engine::Renderer& renderer, SortingLayerID id, int order) {
    // The order below is set either way, so an id without a name still moves the renderer within
    // its current layer.
    if (auto name = Get(id))
        renderer.SetSortingLayerName(std::string(*name));
    renderer.SetSortingOrder(order);
}
