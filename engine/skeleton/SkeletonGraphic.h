#pragma once

#include "engine/skeleton/SkeletonFigure.h"

namespace engine {

// The UI variant of a figure, drawn in its canvas among the other graphics (previews, animated
// buttons). It catches the pointer over its rectangle unless raycastTarget is off.
class SkeletonGraphic final : public SkeletonFigure<Graphic> {
public:
    void Draw(Painter& painter, const UiSpace& space, float alpha) override;
};

} // namespace engine
