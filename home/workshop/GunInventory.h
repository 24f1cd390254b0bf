#pragma once

#include "home/workshop/GunName.h"
#include "profile/ItemID.h"
#include "profile/records/ItemValue.h"

#include <cstdint>
#include <string>
#include <vector>

// One gun piece a build takes, and how many.
struct PieceNeed {
    ItemID IDPiece = ItemID::None;
    std::int32_t amount = 0;
};

// One gun as a screen lists it: its profile id, name, collection reward and piece needs. Screens
// hold their own copies of the read-only gun table, so `isUnlock` mirrors the profile per screen.
struct GunInventory {
    // Where every gun picture lives: the folder and the gun's name.
    static constexpr const char* kSpriteFolder = "Art/Guns/";

    ItemID gunID = ItemID::None;
    GunName gunName = GunName::AR_36;
    bool isUnlock = false;
    ItemValue itemcell;
    std::vector<PieceNeed> pieceNeed;

    std::string SpritePath() const { return kSpriteFolder + ToString(gunName); }
    // Owned when its id is in either owned list of the profile, whatever its tab.
    bool IsOwned() const;
    // Every piece need covered by the profile's counts; an empty list is covered.
    bool CaculatePiece() const;
};
