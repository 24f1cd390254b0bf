/*
 * Builds, combines and blends rotations held as quaternions, in which q and -q mean the same
 * rotation. The builders return unit length, which rotating a vector, Slerp, Angle and the
 * comparison rely on without checking. Euler and eulerAngles are a pair: both assume the same axis
 * order and must change together.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero vector has no direction, so there is no turn to find.
    if (lengths < 1e-12f)
        return identity();
    float dot = Vector3::Dot(from, to) / lengths;
    // Near opposite, both the cross product and dot + 1 shrink towards zero and no longer give an
    // axis.
    if (dot < -0.999999f) {
        // Opposite: any axis square to `from` does; take the one nearest to x, else to y.
        Vector3 axis = Vector3::Cross(Vector3::right(), from);
        if (axis.sqrMagnitude() < 1e-12f * from.sqrMagnitude())
            axis = Vector3::Cross(Vector3::up(), from);
        return AngleAxis(180.f, axis);
    }
    Vector3 c = Vector3::Cross(from, to) / lengths;
    // Half the angle from the sum of the unit quaternion (dot + 1, c) scaled back to length 1.
    return Quaternion{c.x, c.y, c.z, 1.f + dot}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    if (forward.sqrMagnitude() < 1e-12f)
        return identity();
    Vector3 f = forward.normalized();
    Vector3 r = Vector3::Cross(upwards, f);
    // With upwards parallel to forward, the roll is undefined, so the shortest turn from the
    // forward axis is used.
    if (r.sqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::forward(), f);
    r = r.normalized();
    // Recomputed to be square to both other axes, so upwards need only be a rough hint.
    Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix with columns r, u, f, turned into a quaternion.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch solves first for a component that is well away from zero, with s four times its
    // size, so the divisions stay stable. A half turn about y has trace -1 and takes the third
    // branch: s = 4, y = 1.
    if (trace > 0.f) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.f + r.x - u.y - f.z) * 2.f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.f + u.y - r.x - f.z) * 2.f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.f + f.z - r.x - u.y) * 2.f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first: z, then x, then y.
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Gives the same result as q * v * inverse(q) for a unit quaternion, with two cross products.
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-9f)
        return identity();
    return {x / m, y / m, z / m, w / m};
}

namespace {

float Wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0.f)
        r += 360.f;
    // Snaps to 0, so a rounding error such as -0.0001 does not read as 359.9999.
    if (r >= 359.9995f)
        r = 0.f;
    return r;
}

} // namespace

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    Quaternion q = normalized();
    float sinX = 2.f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinX = Mathf::Clamp(sinX, -1.f, 1.f);
    float ex, ey, ez;
    // With x at 90 degrees up or down, y and z turn about the same axis and cannot be told apart.
    // z is set to 0 and y takes the whole turn: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.f, sinX);
        ey = std::atan2(2.f * (q.w * q.y - q.x * q.z), 1.f - 2.f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
        ez = 0.f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.f * (q.x * q.z + q.w * q.y), 1.f - 2.f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Flipping b when the dot product is negative takes the shorter way round.
    float s = dot < 0.f ? -1.f : 1.f;
    return Quaternion{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                      a.w + (s * b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Here sin(theta) is close to 0 and would spoil the divisions below; over so small an angle
    // Lerp is nearly the same.
    if (dot > 0.9995f)
        return Lerp(a, b, t);
    float theta = std::acos(dot);
    float sa = std::sin((1.f - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Doubled because acos gives the half angle. Differences below about 0.16 degrees count as 0.
    return dot > 0.999999f ? 0.f : std::acos(std::min(dot, 1.f)) * 2.f * Mathf::Rad2Deg;
}

bool Quaternion::operator==(Quaternion o) const {
    // The absolute value makes q equal to -q, with the same tolerance as Angle.
    return std::fabs(x * o.x + y * o.y + z * o.z + w * o.w) > 0.999999f;
}

} // namespace engine
