/*
 * Gives 3D float arithmetic by value, with the same conventions as Vector2 and implicit
 * conversions both ways, so 2D code can take and return transform positions directly. The
 * operators carry the distance and stepping functions. SmoothDamp runs the shared template and
 * keeps its progress in the caller's velocity, which has to survive from one call to the next.
 */
#pragma once

#include "engine/math/Vector2.h"

#include "engine/math/SmoothDampVector.h"

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vector2 is accepted where a Vector3 is expected and lands on
    // the plane z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}
    // Drops z without a cast, so going to Vector2 and back loses the depth.
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Lengths up to 1e-5 give the zero vector, which avoids dividing by zero and blowing up
    // rounding noise into a direction.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right cross up is forward (0, 0, 1), and up cross
    // right is back. Parallel vectors or a zero vector give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Holds t within 0 to 1, so the result stays between a and b.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return LerpUnclamped(a, b, t);
    }
    // Lets t run past the ends: from x = 0 to x = 10, a t of 1.5 gives 15 and a t of -0.5 gives
    // -5.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Critically damped step toward target, as Mathf::SmoothDamp on the whole vector: maxSpeed
    // bounds the length of the change, and the step never passes the target.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime) {
        // With an infinite speed limit the change is never shortened.
        return SmoothDamp(current, target, velocity, smoothTime, HUGE_VALF, deltaTime);
    }
    // Returns the target itself when it is within maxDelta, so repeated calls arrive exactly and
    // do not overshoot. The test for m == 0 matters when maxDelta is negative: it keeps d / m from
    // dividing by zero.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.f)
            return target;
        return current + d / m * maxDelta;
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Tolerant comparison: the squared distance must be under 1e-10, which is a distance of 1e-5.
    // A vector with a NaN component is not equal even to itself.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

} // namespace engine
