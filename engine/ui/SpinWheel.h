#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One slice of a wheel.
struct WheelPiece {
    std::string label;
    int amount = 0;
    // Relative chance of being drawn.
    float chance = 1.f;
};

// A wheel of pieces laid counter-clockwise from the top, turned by its own transform: Spin draws a
// piece by chance, turns several whole turns plus the way to it, easing out, and calls the start
// and end callbacks.
class SpinWheel : public Behaviour {
public:
    std::vector<WheelPiece>& pieces() { return pieces_; }
    void SetPieces(std::vector<WheelPiece> p) { pieces_ = std::move(p); }
    float spinDuration() const { return spinDuration_; }
    void SetSpinDuration(float s) { spinDuration_ = s; }
    int spinRotations() const { return spinRotations_; }
    void SetSpinRotations(int n) { spinRotations_ = n; }

    void OnSpinStart(std::function<void()> f) { onStart_ = std::move(f); }
    void OnSpinEnd(std::function<void(const WheelPiece&)> f) { onEnd_ = std::move(f); }

    // Ignored while spinning or without pieces.
    void Spin();
    bool isSpinning() const { return spinning_; }
    int lastIndex() const { return lastIndex_; }
    // The piece under the pointer at the top for the wheel's current angle.
    int IndexAtAngle(float zDegrees) const;

    void Update() override;

private:
    std::vector<WheelPiece> pieces_;
    std::function<void()> onStart_;
    std::function<void(const WheelPiece&)> onEnd_;
    float spinDuration_ = 4.f;
    int spinRotations_ = 5;
    bool spinning_ = false;
    float elapsed_ = 0.f;
    float fromAngle_ = 0.f;
    float toAngle_ = 0.f;
    int lastIndex_ = -1;
};

} // namespace engine
