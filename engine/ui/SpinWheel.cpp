/*
 * Chooses the winning piece before the wheel moves: Spin fixes the index and the end angle, then
 * Update turns the transform toward that angle and reports the piece. lastIndex_ therefore holds
 * the outcome while the wheel is still turning.
 */
#include "engine/ui/SpinWheel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

int SpinWheel::IndexAtAngle(float z) const {
    if (pieces_.empty())
        return -1;
    float slice = 360.f / static_cast<float>(pieces_.size());
    // Piece i spans [i - 0.5, i + 0.5) slices counter-clockwise; turning the wheel by z brings the
    // piece at -z under the top.
    float at = Mathf::Repeat(-z + slice / 2.f, 360.f);
    // The modulo keeps a quotient rounded up to the piece count inside the list.
    return static_cast<int>(at / slice) % static_cast<int>(pieces_.size());
}

void SpinWheel::Spin() {
    if (spinning_ || pieces_.empty())
        return;
    float total = 0.f;
    for (const WheelPiece& p : pieces_)
        total += std::max(0.f, p.chance);
    float draw = Random::Range(0.f, total);
    int index = static_cast<int>(pieces_.size()) - 1;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        // With chances 1 and 3, a draw of 2.5 falls to 1.5 and then to -1.5, picking index 1. If
        // it never drops below zero, the last piece stays chosen.
        draw -= std::max(0.f, pieces_[i].chance);
        if (draw < 0.f) {
            index = static_cast<int>(i);
            break;
        }
    }
    lastIndex_ = index;
    float slice = 360.f / static_cast<float>(pieces_.size());
    fromAngle_ = transform().localEulerAngles().z;
    float stop = -static_cast<float>(index) * slice;
    // With 8 pieces, index 2 stops at -90. From 30 that is 240 forward, and 5 rotations make the
    // end angle 2070.
    float forward = Mathf::Repeat(stop - fromAngle_, 360.f);
    toAngle_ = fromAngle_ + forward + 360.f * static_cast<float>(spinRotations_);
    elapsed_ = 0.f;
    spinning_ = true;
    if (onStart_)
        onStart_();
}

void SpinWheel::Update() {
    if (!spinning_)
        return;
    // Real time, like every menu control, so it turns while the game is paused.
    elapsed_ += Time::unscaledDeltaTime;
    float t = spinDuration_ > 0.f ? Mathf::Clamp01(elapsed_ / spinDuration_) : 1.f;
    // Cubic ease-out: at half the time 0.875 of the turn is done.
    float eased = 1.f - (1.f - t) * (1.f - t) * (1.f - t);
    Vector3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, Mathf::LerpUnclamped(fromAngle_, toAngle_, eased)});
    if (t >= 1.f) {
        // Cleared before the callback so that onEnd_ can call Spin again.
        spinning_ = false;
        if (onEnd_)
            onEnd_(pieces_[static_cast<size_t>(lastIndex_)]);
    }
}

} // namespace engine
