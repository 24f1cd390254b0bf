#include "framework/utils/MySortingLayer.h"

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
