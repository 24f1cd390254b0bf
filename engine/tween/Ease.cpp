/*
 * Maps linear progress from 0 to 1 onto eased progress. Evaluate settles both ends first, then
 * picks a formula; the bounce, elastic and flash families share helpers, while the rest are
 * written inline. Out forms mirror their In forms as 1 - f(1 - t), and InOut forms join two
 * half-size curves at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;

// Four parabolic arcs with low points at 0, 0.75, 0.9375 and 0.984375. The first reaches 1 at t =
// 1 / 2.75, as 7.5625 is 2.75 squared. At t = 0.5 the second arc gives about 0.0156 + 0.75 =
// 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d)
        return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period) {
    // In-elastic; the others are built from it.
    float p = period > 0.f ? period : 0.3f;
    float a = amplitude;
    float s;
    // An amplitude under 1 would put 1 / a outside the domain of asin and give NaN, so it is
    // raised to 1. The shift is then p / 4, the value the other branch gives for a = 1.
    if (a < 1.f) {
        a = 1.f;
        s = p / 4.f;
    } else {
        s = p / (2.f * kPi) * std::asin(1.f / a);
    }
    t -= 1.f;
    // The shift s makes the sine term equal -1 / a at t = 1, so the curve ends on 1 whatever the
    // amplitude.
    return -(a * std::pow(2.f, 10.f * t) * std::sin((t - s) * (2.f * kPi) / p));
}

// A triangle wave of 2n-1 strokes that ends on 1; `shape` eases each stroke.
template <class Shape> float Flash(float t, float overshoot, Shape shape) {
    // An overshoot of 2 gives 3 strokes: up, down, up. At t = 0.4, x is 1.2, so a linear shape is
    // 0.2 into the falling stroke and returns 0.8.
    int flashes = static_cast<int>(std::lround(overshoot));
    if (flashes < 1)
        flashes = 1;
    int strokes = 2 * flashes - 1;
    float x = t * static_cast<float>(strokes);
    int stroke = static_cast<int>(std::floor(x));
    if (stroke >= strokes)
        return 1.f;
    float s = shape(x - static_cast<float>(stroke));
    return stroke % 2 == 0 ? s : 1.f - s;
}

} // namespace

// The meaning of overshoot depends on the ease: amplitude for elastic, depth of the pull for back,
// number of flashes for flash. Only the elastic eases read period. Elastic and back results can
// leave the range 0 to 1.
float EaseCurve::Evaluate(Ease ease, float t, float overshoot, float period) {
    // Fixing the ends makes them exact for every ease; InExpo's formula alone would start at
    // 2^-10, about 0.001.
    if (t <= 0.f)
        return 0.f;
    if (t >= 1.f)
        return 1.f;
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.f);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.f;
        return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f)
            return 4.f * t * t * t;
        // In the second half u runs from -1 to 0. At t = 0.75 it is -0.5, giving 0.5 * -0.125 + 1
        // = 0.9375.
        float u = 2.f * t - 2.f;
        return 0.5f * u * u * u + 1.f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        float u = t - 1.f;
        return 1.f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f)
            return 8.f * t * t * t * t;
        float u = t - 1.f;
        return 1.f - 8.f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        float u = t - 1.f;
        return u * u * u * u * u + 1.f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f)
            return 16.f * t * t * t * t * t;
        float u = 2.f * t - 2.f;
        return 0.5f * u * u * u * u * u + 1.f;
    }
    case Ease::InExpo:
        return std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo:
        return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f)
                        : 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
    case Ease::InCirc:
        return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc: {
        float u = t - 1.f;
        return std::sqrt(1.f - u * u);
    }
    case Ease::InOutCirc: {
        if (t < 0.5f)
            return 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t));
        float u = 2.f * t - 2.f;
        return 0.5f * (std::sqrt(1.f - u * u) + 1.f);
    }
    case Ease::InElastic:
        return Elastic(t, s, period);
    case Ease::OutElastic:
        return 1.f - Elastic(1.f - t, s, period);
    case Ease::InOutElastic: {
        // The default period is chosen here because Elastic would otherwise substitute its own
        // shorter one.
        float p = period > 0.f ? period : 0.45f;
        return t < 0.5f ? 0.5f * Elastic(2.f * t, s, p) : 1.f - 0.5f * Elastic(2.f - 2.f * t, s, p);
    }
    case Ease::InBack:
        // Negative while t is below s / (s + 1): with s = 2 and t = 0.5 the result is 0.25 * -0.5
        // = -0.125.
        return t * t * ((s + 1.f) * t - s);
    case Ease::OutBack: {
        float u = t - 1.f;
        return u * u * ((s + 1.f) * u + s) + 1.f;
    }
    case Ease::InOutBack: {
        float k = s * 1.525f;
        if (t < 0.5f) {
            float u = 2.f * t;
            return 0.5f * u * u * ((k + 1.f) * u - k);
        }
        float u = 2.f * t - 2.f;
        return 0.5f * (u * u * ((k + 1.f) * u + k) + 2.f);
    }
    case Ease::InBounce:
        return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t)) : 0.5f * OutBounce(2.f * t - 1.f) + 0.5f;
    case Ease::Flash:
        return Flash(t, s, [](float x) { return x; });
    case Ease::InFlash:
        return Flash(t, s, [](float x) { return x * x; });
    case Ease::OutFlash:
        return Flash(t, s, [](float x) { return -x * (x - 2.f); });
    case Ease::InOutFlash:
        return Flash(t, s, [](float x) { return x < 0.5f ? 2.f * x * x : -1.f + (4.f - 2.f * x) * x; });
    }
    // Reached only by a value that matches no case, which is then treated as linear.
    return t;
}

} // namespace engine
