#pragma once

#include "profile/ItemID.h"

#include "engine/render/Sprite.h"

#include <vector>

// The icons of one item id: its main sprite and further ones (index 1 of a lookup is the first).
struct ItemSprite {
    ItemSprite(ItemID id, const engine::Sprite* sprite_) : ID(id), sprite(sprite_) {}

    ItemID ID;
    const engine::Sprite* sprite;
    std::vector<const engine::Sprite*> others;
};
