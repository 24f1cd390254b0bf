/*
 * Builds the tweens that move, scale and rotate a transform. Each factory pairs a getter and a
 * setter on the transform, wraps them in a Tweener through Bound, and hands the core to Start.
 * Jumps and two of the rotation modes add a path function that replaces the straight blend between
 * start and end.
 */
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

#include <cmath>

namespace engine {
namespace {

// Binding to the transform is what allows the getters and setters to hold it by reference: the
// tween stops touching it once it is gone. Callers name T outright, because it cannot be deduced
// from a lambda passed as a std::function.
template <class T>
std::shared_ptr<detail::TweenCore> Bound(Transform& t, std::function<T()> get, std::function<void(T)> set,
                                         T end, float duration, typename detail::Tweener<T>::Path path = {}) {
    auto core =
        std::make_shared<detail::Tweener<T>>(std::move(get), std::move(set), end, duration, std::move(path));
    core->Bind(t);
    return core;
}

// Adds a hop in y on top of the straight line from a to b, so the height counts from that line and
// not from the ground. Fewer than one jump counts as one.
detail::Tweener<Vector3>::Path JumpPath(float power, int jumps) {
    const float count = static_cast<float>(jumps < 1 ? 1 : jumps);
    return [power, count](const Vector3& a, const Vector3& b, float eased) {
        Vector3 v = detail::Blend(a, b, eased);
        if (eased == 1.f)
            return v;
        // The whole part of x is the hop number and f the progress within it. With two jumps,
        // eased 0.25 gives x = 0.5 and f = 0.5, the top of the first hop; eased 0.5 gives f = 0,
        // the landing between them.
        float x = eased * count;
        float f = x - std::floor(x);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so power is the peak height.
        // As floor keeps f within 0..1, the hop does not dip below the line for a positive power,
        // even if eased leaves 0..1.
        v.y += power * 4.f * f * (1.f - f);
        return v;
    };
}

// Picks what is blended: Fast works on quaternions, the other modes on Euler angles, where the
// path taken depends on the numbers and not just on the final orientation.
std::shared_ptr<detail::TweenCore> RotateCore(Transform& t, Vector3 end, float duration, RotateMode mode,
                                              bool local) {
    // These lambdas outlive this call inside the tween, so `local` is captured by value.
    auto getQ = [&t, local] {
        return local ? t.localRotation() : t.rotation();
    };
    auto setQ = [&t, local](Quaternion q) {
        local ? t.SetLocalRotation(q) : t.SetRotation(q);
    };
    auto getE = [&t, local] {
        return local ? t.localEulerAngles() : t.eulerAngles();
    };
    auto setE = [&t, local](Vector3 e) {
        local ? t.SetLocalEulerAngles(e) : t.SetEulerAngles(e);
    };
    switch (mode) {
    case RotateMode::Fast:
        return Bound<Quaternion>(t, getQ, setQ, Quaternion::Euler(end), duration,
                                 [](const Quaternion& a, const Quaternion& b, float eased) {
                                     // The last step returns the end itself, free of interpolation
                                     // rounding.
                                     return eased == 1.f ? b : Quaternion::Slerp(a, b, eased);
                                 });
    case RotateMode::Shortest:
        return Bound<Vector3>(t, getE, setE, end, duration,
                              [](const Vector3& a, const Vector3& b, float eased) {
                                  if (eased == 1.f)
                                      return b;
                                  // From 350 to 10 the difference is 20, so halfway gives 360 and
                                  // the turn does not go back through 180. Near the end the angle
                                  // approaches 370; the check above makes the final value the 10
                                  // that was asked for.
                                  return Vector3{a.x + Mathf::DeltaAngle(a.x, b.x) * eased,
                                                 a.y + Mathf::DeltaAngle(a.y, b.y) * eased,
                                                 a.z + Mathf::DeltaAngle(a.z, b.z) * eased};
                              });
    case RotateMode::FastBeyond360:
        break;
    }
    // No path here, so angles are blended as plain numbers: from 0 to 360, halfway is 180.
    return Bound<Vector3>(t, getE, setE, end, duration);
}

} // namespace

Tween Tween::Move(Transform& t, Vector3 end, float duration) {
    return Start(Bound<Vector3>(
        t, [&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); }, end, duration));
}

// Tweens a single float, so the y and z axes stay free for other tweens or game code.
Tween Tween::MoveX(Transform& t, float end, float duration) {
    return Start(Bound<float>(
        t, [&t] { return t.position().x; },
        [&t](float x) {
            // Position is read again on every step; one captured at the start would undo changes
            // made to the other axes meanwhile.
            Vector3 p = t.position();
            p.x = x;
            t.SetPosition(p);
        },
        end, duration));
}

Tween Tween::MoveY(Transform& t, float end, float duration) {
    return Start(Bound<float>(
        t, [&t] { return t.position().y; },
        [&t](float y) {
            Vector3 p = t.position();
            p.y = y;
            t.SetPosition(p);
        },
        end, duration));
}

Tween Tween::LocalMove(Transform& t, Vector3 end, float duration) {
    return Start(Bound<Vector3>(
        t, [&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, end, duration));
}

Tween Tween::LocalMoveX(Transform& t, float end, float duration) {
    return Start(Bound<float>(
        t, [&t] { return t.localPosition().x; },
        [&t](float x) {
            Vector3 p = t.localPosition();
            p.x = x;
            t.SetLocalPosition(p);
        },
        end, duration));
}

// Works in the parent's space, and can run beside LocalMoveX since each setter writes back the
// other axes as it finds them.
Tween Tween::LocalMoveY(Transform& t, float end, float duration) {
    return Start(Bound<float>(
        t, [&t] { return t.localPosition().y; },
        [&t](float y) {
            Vector3 p = t.localPosition();
            p.y = y;
            t.SetLocalPosition(p);
        },
        end, duration));
}

// The arc is added to world y; LocalJump adds it to the y of the local position, so there it
// follows the parent's axes.
Tween Tween::Jump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
    return Start(Bound<Vector3>(
        t, [&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); }, end, duration,
        JumpPath(jumpPower, numJumps)));
}

Tween Tween::LocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
    return Start(Bound<Vector3>(
        t, [&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, end, duration,
        JumpPath(jumpPower, numJumps)));
}

Tween Tween::Scale(Transform& t, Vector3 end, float duration) {
    return Start(Bound<Vector3>(
        t, [&t] { return t.localScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, end, duration));
}

// Uniform scale: the one number is used for all three axes.
Tween Tween::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

Tween Tween::Rotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    return Start(RotateCore(t, end, duration, mode, false));
}

Tween Tween::LocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    return Start(RotateCore(t, end, duration, mode, true));
}

} // namespace engine
