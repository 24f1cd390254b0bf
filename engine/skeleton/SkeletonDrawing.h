#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/skeleton/Skeleton.h"

#include <functional>

namespace engine {

class Painter;
class Transform;
struct Material;

// Draws every slot's attachment, back to front: its sprite when it names one, else a rectangle in
// its colour, tinted by the slot, the figure and the material.
void DrawSkeleton(const skeletal::Skeleton& skeleton, const Transform& transform,
                  const std::function<Vector2(Vector3)>& toScreen, Painter& painter, Color tint,
                  const Material& material);

} // namespace engine
