#pragma once

#include "framework/Singleton.h"

#include "profile/ItemID.h"

#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

// One character skin's display name and icon.
struct SkinData {
    ItemID skinID = ItemID::None;
    std::string skinName;
    const engine::Sprite* skinIcon = nullptr;
};

// The registry of character skins.
class SkinManager final : public Singleton<SkinManager> {
public:
    std::vector<SkinData> skinDatas;

    // Every entry with that id in turn becomes the result, so the last one wins; with none, the
    // result keeps what it held.
    void GetCurrentSkin(ItemID id, SkinData& result) const;
    // The registry of the game's data: one entry per hero of the hero tables.
    static std::vector<SkinData> FromHeroTables();
};
