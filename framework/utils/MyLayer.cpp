/*
 * Maps a layer id to its fixed name through one switch.
 */
#include "framework/utils/MyLayer.h"

std::string_view MyLayer::Get(LayerID id) {
    switch (id) {
    case LayerID::Slot:
        return "Slot";
    case LayerID::Character:
        return "Character";
    }
    return {};
}
