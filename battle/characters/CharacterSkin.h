#pragma once

#include "battle/characters/AnimData.h"
#include "battle/characters/BoneData.h"
#include "battle/characters/SpineData.h"

#include "framework/content/Item.h"

#include "engine/core/Ref.h"
#include "engine/skeleton/Skin.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonAnimation;
class SkeletonRenderer;
namespace skeletal {
class Skeleton;
}
} // namespace engine

// The root of an animated figure: its skeleton, its table of clips per animation id and what its
// skeleton holds. The table is prepared once when the figure's data is read (OnValidate).
class CharacterSkin : public Mirel_Game::Item {
public:
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::skeletal::Skeleton* skeleton = nullptr; // refreshed from anim by every skin change
    engine::Ref<engine::SkeletonRenderer> render;
    std::string characterName;
    std::string description;
    float moveSpeed = 0.f;
    float visionRadius = 0.f;
    float safeZone = 0.f;
    std::shared_ptr<engine::skeletal::Skin> customSkin;
    SpineData spineData;
    std::vector<AnimInfo> animInfos;

    // The first entry for the id; null after the one-time error line when the table lacks it
    // (an entry without a playable variant counts as missing).
    AnimInfo* GetAnimInfo(AnimID id);
    // Dresses the skeleton in that skin alone. An unknown name is logged once and the figure keeps
    // what it wears.
    bool SetSkin(std::string_view skinName);
    bool CarSetSkin(std::string_view carName, std::string_view phase);
    BoneData* GetBoneData(BoneID id);

    // Prepares the table from the authored values: ids stamped, speed-1 copies kept, skin lists,
    // clips resolved by name in the skeleton data (variants whose clip is missing are dropped).
    void OnValidate();

    // Fills characterName, the bone list and the table from a figure file (see data/Art/README.md),
    // then runs OnValidate. False, with an error line, when the file breaks the format.
    bool LoadTable(const nlohmann::json& table);

    std::string DumpInfo() const override;

private:
    // Logs the line once per figure and key.
    void LogOnce(const std::string& key, const std::string& line);
    std::set<std::string> logged_;
    std::string wearing_;
};
