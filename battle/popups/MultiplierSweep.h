#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

// The result popups' sweeping arrow over a row of multiplier cells: it speeds up over the first
// half of each pass and slows back over the second; the cell under it is the multiplier a claim
// takes.
class MultiplierSweep final {
public:
    static constexpr float kSpeed = 250.f;
    static constexpr float kSpeedStart = 900.f;
    static constexpr float kSpeedChange = 1000.f;

    // The cells, left to right, and their multipliers (taken from the labels when built).
    std::vector<engine::Ref<engine::Text>> cellTxts;
    std::vector<std::int32_t> muls;
    engine::Ref<engine::Transform> arowSpin;
    // The ends of the sweep in the arrow's local x.
    float pointLeft = 0.f;
    float pointRight = 0.f;
    float pointCurrent = 0.f;
    float speed = kSpeed;
    float speedCurrent = kSpeedStart;
    float speedChangSpeedCurrent = kSpeedChange;
    float vectorMove = 1.f;
    bool stopArow = false;
    std::vector<engine::Ref<engine::Transform>> listBox;

    // "x2" -> 2: every "x" removed, the rest read as a whole number; 1 for a label that is none.
    static std::int32_t ParseMul(const std::string& label);
    void MulsFromLabels();

    // A new showing: the arrow back at its left end at its starting speed, and the cell under it
    // taken at once, so the multiplier is right from the first frame.
    void Reset();
    // One frame of dt seconds; true when the arrow entered another cell.
    bool Step(float dt);
    // The cell at a local x; outside the sweep, the nearer end cell.
    int CellIndex(float x) const;
    int spinIdx() const { return spinIdx_; }
    // The multiplier under the arrow (1 with no cells).
    std::int32_t multiplier() const;

private:
    bool TakeCell();
    int spinIdx_ = -1;
};
