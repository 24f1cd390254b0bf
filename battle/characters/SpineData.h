#pragma once

#include "battle/characters/BoneData.h"
#include "battle/characters/SkinDataModule.h"

#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

// What a figure's skeleton holds, listed for the game and the previews.
class SpineData final : public SkinDataModule {
public:
    std::shared_ptr<const engine::skeletal::SkeletonData> dataAsset;
    // The first picture of the skeleton's parts (previews draw with it); empty without any.
    std::string skeletonMaterial;
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::vector<std::string> skins;
    std::vector<std::string> skinsNV; // hero skins: names starting with "Char"
    std::vector<std::string> skinsVK; // weapon skins: "Shot", "Rock", "Rif" or "Man"
    std::vector<std::string> AllBones;
    std::vector<BoneData> boneDatas;

    void Validate(CharacterSkin& skin) override;
};

struct SpineUtils final {
    static std::vector<std::string> GetBoneNames(const engine::skeletal::SkeletonData* data);
};
