/*
 * Gives the object a SkeletonRenderer on waking unless it already has one, which is kept.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace engine {

void SkeletonAnimation::Awake() {
    if (!GetComponent<SkeletonRenderer>())
        gameObject().AddComponent<SkeletonRenderer>();
}

} // namespace engine
