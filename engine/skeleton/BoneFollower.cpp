/*
 * Finds the bone by name at every call and keeps no bone pointer, so it goes on working after the
 * figure's skeleton is rebuilt. SetTarget moves the object at once, ahead of the next LateUpdate.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/core/Transform.h"

namespace engine {

void BoneFollower::SetTarget(SkeletonAnimation& skeleton, std::string_view boneName) {
    skeleton_.Reset(&skeleton);
    boneName_ = std::string(boneName);
    Follow();
}

void BoneFollower::Follow() {
    SkeletonAnimation* s = skeleton_.get();
    if (!s)
        return;
    auto p = s->BoneWorldPosition(boneName_);
    if (!p)
        return;
    Vector3 here = transform().position();
    transform().SetPosition({p->x, p->y, here.z});
    if (followBoneRotation)
        if (auto angle = s->BoneWorldRotation(boneName_))
            transform().SetEulerAngles({0.f, 0.f, *angle});
}

} // namespace engine
