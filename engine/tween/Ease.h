#pragma once

namespace engine {

// Easing curves: each maps progress 0..1 to an eased 0..1 and ends exactly on 0 and 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Back and forth between the start and the end; the overshoot gives the number of flashes.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

struct EaseCurve final {
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultPeriod = 0.f;

    // `overshoot` is the back curves' overshoot, the elastic curves' amplitude and the flash count;
    // `period` is the elastic curves' period (0: the curve's own default).
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot,
                          float period = kDefaultPeriod);
};

} // namespace engine
