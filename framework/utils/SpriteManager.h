#pragma once

#include "framework/utils/ItemSprite.h"

#include "profile/ItemID.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

// The table of item icons, read from "Manager/SpriteManager" on first use and kept. Sprites come
// from the sprite library, so a missing PNG shows the table's placeholder.
class SpriteManager final {
public:
    std::vector<ItemSprite> itemSprites;

    static SpriteManager& instance();
    // Index 0: the main sprite of the first entry with the id; n: its n-th other sprite. Null when no
    // entry has the id or the entry has no sprite at that index.
    static const engine::Sprite* GetSprite(ItemID id, int index = 0);
    // The main sprite in the normal theme, else the first other sprite.
    static const engine::Sprite* GetSpriteTheme(ItemID id);
    static const engine::Sprite* GetSpriteOther(ItemID id, int index = 0);
    // Forgets the table, so the next use reads it again.
    static void Reset();

private:
    static const ItemSprite* Find(ItemID id);
    static void Load(SpriteManager& manager);
    static inline std::unique_ptr<SpriteManager> cached;
};
