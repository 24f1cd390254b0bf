/*
 * Record pairing a BoneID with a bone name, owned by one skin.
 */
#pragma once

#include "battle/characters/BoneID.h"
#include "battle/characters/SkinDataModule.h"

#include <string>

class BoneData final : public SkinDataModule {
public:
    BoneID id = BoneID::TayTrai;
    std::string name;
};
