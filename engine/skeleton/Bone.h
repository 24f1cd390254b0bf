#pragma once

#include "engine/math/Vector2.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeletal {

// One bone of a posed skeleton: its local values (which animations set) and its world transform
// in skeleton space, worked out by Skeleton::UpdateWorldTransform.
class Bone final {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

    const BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone* parent() const { return parent_; }

    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;

    void SetToSetupPose();
    // World transform from the parent's; the root takes the skeleton's position and flip.
    void UpdateWorldTransform(float skeletonX, float skeletonY, float flipX, float flipY);

    float worldX() const { return worldX_; }
    float worldY() const { return worldY_; }
    Vector2 worldPosition() const { return {worldX_, worldY_}; }
    float worldRotation() const;
    // Skeleton space of a point given in the bone's own space, and back (a collapsed bone maps
    // everything to its origin).
    Vector2 LocalToWorld(Vector2 local) const;
    Vector2 WorldToLocal(Vector2 world) const;

private:
    const BoneData* data_;
    Bone* parent_;
    float a_ = 1.f, b_ = 0.f, c_ = 0.f, d_ = 1.f, worldX_ = 0.f, worldY_ = 0.f;
};

} // namespace engine::skeletal
