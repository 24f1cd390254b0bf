#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Turns the object (world rotation) so its right axis points along the direction, by the shortest
// turn from the unturned right axis; a direction straight back turns about z, so a side-view
// object stays in its plane. A zero direction leaves the rotation alone.
void SetRightAxis(Transform& transform, Vector3 direction);

} // namespace engine
