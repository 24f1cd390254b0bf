/*
 * Answers lookups by name with linear scans that return the first match, or null or -1 when there
 * is none. Bone and slot lookups return the stored index field and then use it to index the
 * vector, so that field must equal the entry's position. Returned raw pointers last as long as the
 * data and its vectors stay unchanged.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeletal {

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    int i = FindBoneIndex(boneName);
    return i < 0 ? nullptr : &bones[i];
}

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (const auto& b : bones)
        if (b.name == boneName)
            return b.index;
    return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    int i = FindSlotIndex(slotName);
    return i < 0 ? nullptr : &slots[i];
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (const auto& s : slots)
        if (s.name == slotName)
            return s.index;
    return -1;
}

const AimConstraintData* SkeletonData::FindAimConstraint(std::string_view constraintName) const {
    for (const auto& c : aimConstraints)
        if (c.name == constraintName)
            return &c;
    return nullptr;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s->name() == skinName)
            return s;
    return nullptr;
}

const Skin* SkeletonData::defaultSkin() const {
    for (const auto& s : skins)
        if (s->name() == "default")
            return s.get();
    return nullptr;
}

const SkeletalAnimation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName)
            return &a;
    return nullptr;
}

// Pairs are directional: an entry for walk to run says nothing about run to walk, which then gets
// defaultMix. A null side gives 0, not the default.
float SkeletonData::GetMix(const SkeletalAnimation* from, const SkeletalAnimation* to) const {
    if (!from || !to)
        return 0.f;
    auto it = mixes.find(std::pair<std::string, std::string>{from->name, to->name});
    return it == mixes.end() ? defaultMix : it->second;
}

} // namespace engine::skeletal
