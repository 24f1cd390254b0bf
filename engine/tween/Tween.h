#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Slider;
class SpriteRenderer;
class Transform;

enum class RotateMode {
    Fast,          // the shortest arc between the two orientations
    Shortest,      // each Euler angle by its own shortest way (never more than half a turn)
    FastBeyond360, // each Euler angle straight to the value given, so 360 is a full turn
};

// A handle to a running tween. Copies name the same tween; a handle of a finished or killed tween
// stays safe to use and does nothing. Tweens start counting in the frame after they are made, on
// scaled time unless SetUpdate(true). A tween made on a transform or component is bound to it: it
// ends, without touching it again, once that object is destroyed or its object goes back to a pool.
class Tween {
public:
    Tween() = default;

    // The generic form: from what `getter` reads when the tween starts to `end`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);

    // A value of its own from `from` to `to`, handed to `onValue` every update.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

    // Transform tweens.
    static Tween Move(Transform& t, Vector3 end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    // Arcs of `jumpPower` height, `numJumps` of them, landing exactly on `end`.
    static Tween Jump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    // Euler angles in degrees.
    static Tween Rotate(Transform& t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);

    // Component tweens. Graphics are images, texts and raw images; fades change the alpha only.
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform& rect, float end, float duration);
    static Tween AnchorPosY(RectTransform& rect, float end, float duration);
    static Tween ToColor(Graphic& graphic, Color end, float duration);
    static Tween ToColor(SpriteRenderer& renderer, Color end, float duration);
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween Fade(SpriteRenderer& renderer, float endAlpha, float duration);
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween Fill(Image& image, float endAmount, float duration);
    // Sets the value as a drag would, so the slider's listeners hear every step.
    static Tween Value(Slider& slider, float end, float duration);

    // By target: tweens bound to that transform or component (or set to it with SetTarget).
    static int KillTarget(const Object& target, bool complete = false);
    static int CompleteTarget(const Object& target);
    static bool IsTweening(const Object& target);
    static void KillAll(bool complete = false);
    // Running top-level tweens and sequences.
    static int ActiveCount();

    Tween& SetEase(Ease ease);
    // Back overshoot, elastic amplitude or flash count; the period serves the elastic curves.
    Tween& SetEase(Ease ease, float overshoot, float period = EaseCurve::kDefaultPeriod);
    Tween& SetDelay(float seconds);
    // loops -1: for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: unscaled time, so the tween runs while the game is paused.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(const Object& target);
    // false: a finished tween stays (holding its end) until killed.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Jumps to the end (OnComplete fires) and kills the tween; endless loops are only killed.
    void Complete();
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsActive() const { return core_ && !core_->killed; }
    bool IsPlaying() const { return IsActive() && !core_->paused && !core_->completed; }
    bool IsComplete() const { return core_ && core_->completed; }
    // Seconds of one loop, or of the whole tween with its delay and loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.f; }
    explicit operator bool() const { return IsActive(); }

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    static Tween Start(std::shared_ptr<detail::TweenCore> core);
    friend class Sequence;

    std::shared_ptr<detail::TweenCore> core_;
};

} // namespace engine
