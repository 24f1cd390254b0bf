/*
 * Converts a clip's speed-1 times to a playback speed, starting from the unscaled values on each
 * call, so repeated changes do not compound.
 */
#include "battle/characters/AnimData.h"

#include "engine/core/Debug.h"

#include <limits>

void AnimData::timeScale(float s) {
    _timeScale = s;
    if (s <= 0.f) {
        // Shared by all clips, so one warning is logged per process.
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::Debug::LogWarning("Clip " + animName + " rescaled to speed " + std::to_string(s) +
                                      ": its lengths are endless until it plays again");
        }
        constexpr float endless = std::numeric_limits<float>::infinity();
        duration = animEvent = endless;
        for (AnimEffect& e : effects)
            e.delay = endless;
        return;
    }
    // A 1.2 s clip at speed 2 lasts 0.6 s; a null clip lasts 0.
    duration = (anim ? anim->duration : 0.f) / s;
    animEvent = animEventNormal / s;
    for (AnimEffect& e : effects)
        e.delay = e.delayNormal / s;
}
