/*
 * Draws the skeleton of the SkeletonAnimation on the same object as the camera sees it. The
 * component is looked up at every draw, so it may be added or removed freely; without one, or
 * without data, nothing is drawn.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDrawing.h"

namespace engine {

void SkeletonRenderer::Draw(Painter& painter, const Camera& camera) {
    auto* figure = GetComponent<SkeletonAnimation>();
    if (!figure || !figure->valid())
        return;
    DrawSkeleton(
        figure->skeleton(), transform(),
        [&camera](Vector3 w) { return Vector2(camera.WorldToScreenPoint(w)); }, painter, color_, material());
}

std::string SkeletonRenderer::DumpInfo() const {
    return "layer=" + sortingLayerName() + " order=" + std::to_string(sortingOrder());
}

} // namespace engine
