#pragma once

#include <cmath>

namespace engine::detail {

// Critically damped step toward target, as Mathf::SmoothDamp on the whole vector: maxSpeed
// bounds the length of the change, and the step never passes the target. One body for every
// vector type with the usual operators, sqrMagnitude and Dot.
template <class V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
    const float omega = 2.f / smoothTime;
    const float k = omega * deltaTime;
    const float decay = 1.f / (1.f + k + 0.48f * k * k + 0.235f * k * k * k);
    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLength = change.sqrMagnitude();
    if (sqrLength > maxChange * maxChange)
        change = change / std::sqrt(sqrLength) * maxChange;
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.f) {
        output = originalTarget;
        velocity = {};
    }
    return output;
}

} // namespace engine::detail
