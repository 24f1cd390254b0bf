/*
 * Gives 2D float arithmetic by value: the operators work per component, and the length, distance,
 * stepping and angle functions are built on them and on the dot product. No state is kept between
 * calls except the velocity of SmoothDamp, which the caller owns and passes back in on the next
 * call. Functions that divide by a length first handle the case where it is zero or tiny.
 */
#pragma once

#include "engine/math/SmoothDampVector.h"

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }
    static constexpr Vector2 up() { return {0.f, 1.f}; }
    static constexpr Vector2 down() { return {0.f, -1.f}; }
    static constexpr Vector2 left() { return {-1.f, 0.f}; }
    static constexpr Vector2 right() { return {1.f, 0.f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // A vector no longer than 1e-5 gives zero instead of a unit vector, so the result can't be
    // assumed to have length 1.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Critically damped step toward target, as Mathf::SmoothDamp on the whole vector: maxSpeed
    // bounds the length of the change, and the step never passes the target.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float deltaTime) {
        // An infinite maxSpeed makes the limit on the change infinite too, so its clamp never
        // applies.
        return SmoothDamp(current, target, velocity, smoothTime, HUGE_VALF, deltaTime);
    }
    // Goes maxDelta along the straight line and returns the exact target once it is within reach:
    // from (0, 0) to (3, 4) with maxDelta 2 the distance is 5 and the result (1.2, 1.6). A
    // negative maxDelta moves away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.f)
            return target;
        return current + d / m * maxDelta;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f)
            return 0.f;
        float c = Dot(from, to) / denom;
        // Rounding can push the cosine of parallel vectors slightly past 1 or -1, where acos would
        // return NaN.
        c = c < -1.f ? -1.f : (c > 1.f ? 1.f : c);
        return std::acos(c) * 57.29577951308232f;
    }
    // The sign comes from the 2D cross product: right to up gives +90, up to right gives -90. A
    // cross product of zero counts as positive, so opposite vectors give +180.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float sign = (from.x * to.y - from.y * to.x) >= 0.f ? 1.f : -1.f;
        return Angle(from, to) * sign;
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Equal means closer than 1e-5, not bit for bit, so a chain of equal neighbours can join
    // vectors that are not equal to each other.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace engine
