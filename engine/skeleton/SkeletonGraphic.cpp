/*
 * Draws the figure by passing its skeleton to DrawSkeleton with the canvas's screen mapping, its
 * colour faded by the inherited alpha.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/skeleton/SkeletonDrawing.h"

namespace engine {

void SkeletonGraphic::Draw(Painter& painter, const UiSpace& space, float alpha) {
    if (!valid())
        return;
    Color tint = color();
    tint.a *= alpha;
    DrawSkeleton(
        skeleton(), transform(), [&space](Vector3 w) { return space.ToScreen(w); }, painter, tint,
        material());
}

} // namespace engine
