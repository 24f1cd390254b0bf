/*
 * Builds an axis-angle rotation from the right axis to the normalized direction and sets it on the
 * transform.
 */
#include "engine/core/RightAxis.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

void SetRightAxis(Transform& transform, Vector3 direction) {
    const Vector3 to = direction.normalized();
    if (to.sqrMagnitude() == 0.f)
        return;
    const Vector3 from = Vector3::right();
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float cosine = Mathf::Clamp(Vector3::Dot(from, to), -1.f, 1.f);
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f)
        axis = Vector3::forward();
    transform.SetRotation(Quaternion::AngleAxis(std::acos(cosine) * Mathf::Rad2Deg, axis.normalized()));
}

} // namespace engine
