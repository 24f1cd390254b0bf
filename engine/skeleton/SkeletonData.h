#pragma once

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletalAnimation.h"
#include "engine/skeleton/Skin.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::skeletal {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1; // always before the bone itself
    float x = 0.f, y = 0.f;
    float rotation = 0.f; // degrees, counter-clockwise
    float scaleX = 1.f, scaleY = 1.f;
    float length = 0.f;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    std::string attachment; // set-up attachment name; empty: nothing shown
    Color color = Color::white();
};

// A bone turned toward a point of the scene (bound at run time, see Skeleton::FindAimConstraint)
// after the animation's pose, so its x axis points at the target. Limits, when set, bound the
// bone's rotation relative to its parent in degrees, around the middle of the range; a limited
// bone stops at the nearer bound.
struct AimConstraintData {
    std::string name;
    int bone = 0;
    bool limited = false;
    float minRotation = -180.f, maxRotation = 180.f;
};

// The shared, read-only description of a figure: bones, slots in draw order, skins (the first is
// "default"), aim constraints, animations and the blend times between them. Loaded by SkeletonDataAsset.
class SkeletonData final {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<const Skin>> skins; // in the data's order
    std::vector<SkeletalAnimation> animations;
    std::vector<AimConstraintData> aimConstraints; // applied in this order
    float defaultMix = 0.f;
    std::map<std::pair<std::string, std::string>, float, std::less<>> mixes;

    const BoneData* FindBone(std::string_view boneName) const;
    int FindBoneIndex(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    int FindSlotIndex(std::string_view slotName) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view skinName) const;
    const Skin* defaultSkin() const;
    const AimConstraintData* FindAimConstraint(std::string_view constraintName) const;
    const SkeletalAnimation* FindAnimation(std::string_view animationName) const;
    // Blend time from one animation to the next: the pair's own, else the default.
    float GetMix(const SkeletalAnimation* from, const SkeletalAnimation* to) const;
};

} // namespace engine::skeletal
