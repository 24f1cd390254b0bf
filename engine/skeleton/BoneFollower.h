#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <string>
#include <string_view>

namespace engine {

// Keeps its object on a bone of a figure, x and y only (not z, the figure's flip or its scale),
// after the figures have moved each frame; with followBoneRotation, also turned about z the way
// the bone's x axis points. Does nothing once the figure is gone or the bone is unknown.
class BoneFollower final : public Behaviour {
public:
    void SetTarget(SkeletonAnimation& skeleton, std::string_view boneName);
    SkeletonAnimation* skeleton() const { return skeleton_.get(); }
    const std::string& boneName() const { return boneName_; }
    bool followBoneRotation = false;

    // Moves the object onto the bone now.
    void Follow();
    void LateUpdate() override { Follow(); }
    std::string DumpInfo() const override { return "follows " + boneName_; }

private:
    Ref<SkeletonAnimation> skeleton_;
    std::string boneName_;
};

} // namespace engine
