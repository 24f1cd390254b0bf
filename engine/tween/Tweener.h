#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

#include <functional>

namespace engine::detail {

// Linear blend that lands exactly on `b` at t = 1, so finished tweens hold their end value.
inline float Blend(float a, float b, float t) {
    return t == 1.f ? b : a + (b - a) * t;
}
inline Vector2 Blend(Vector2 a, Vector2 b, float t) {
    return {Blend(a.x, b.x, t), Blend(a.y, b.y, t)};
}
inline Vector3 Blend(Vector3 a, Vector3 b, float t) {
    return {Blend(a.x, b.x, t), Blend(a.y, b.y, t), Blend(a.z, b.z, t)};
}
inline Quaternion Blend(Quaternion a, Quaternion b, float t) {
    return t == 1.f ? b : Quaternion::Slerp(a, b, t);
}
inline Color Blend(Color a, Color b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

// A tween of one value from what the getter reads at its start to `end`. `apply` may reshape the
// path (jumps, rotations); by default it blends and calls the setter.
template <class T> class Tweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Turns the start, the end and the eased progress into the value to set.
    using Path = std::function<T(const T& start, const T& end, float eased)>;

    Tweener(Getter getter, Setter setter, T end, float seconds, Path path = {})
        : getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)), end_(end) {
        duration = seconds;
    }

protected:
    void Startup() override {
        if (!TargetLost())
            start_ = getter_();
    }
    void ApplyAt(double pos, bool) override {
        if (TargetLost())
            return;
        float p = duration > 0.f ? static_cast<float>(pos / duration) : 1.f;
        float eased = EaseCurve::Evaluate(ease, p, overshoot, period);
        setter_(path_ ? path_(start_, end_, eased) : Blend(start_, end_, eased));
    }

private:
    Getter getter_;
    Setter setter_;
    Path path_;
    T start_{};
    T end_;
};

} // namespace engine::detail
