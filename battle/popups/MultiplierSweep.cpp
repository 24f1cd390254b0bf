/*
 * Moves an arrow back and forth between two x positions and turns its place into a multiplier.
 * Step advances the position, and TakeCell maps it to a cell, enlarges that cell's box and reports
 * whether the cell changed. The labels have to be parsed into muls before Reset for the cells to
 * count.
 */
#include "battle/popups/MultiplierSweep.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

std::int32_t MultiplierSweep::ParseMul(const std::string& label) {
    std::string digits;
    std::ranges::copy_if(label, std::back_inserter(digits), [](char c) { return c != 'x'; });
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "x2" leaves "2" and passes, while "x2a" stops at the "a" and
    // falls back to 1, as does a number too large for 32 bits.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        engine::Debug::LogError("The multiplier cell '" + label + "' is no \"xN\" label");
        return 1;
    }
    return value;
}

void MultiplierSweep::MulsFromLabels() {
    muls.clear();
    for (const auto& label : cellTxts)
        muls.push_back(label ? ParseMul(label->text()) : 1);
}

void MultiplierSweep::Reset() {
    stopArow = false;
    speedCurrent = kSpeedStart;
    vectorMove = 1.f;
    pointCurrent = pointLeft;
    if (engine::Transform* arrow = arowSpin.get()) {
        engine::Vector3 p = arrow->localPosition();
        arrow->SetLocalPosition({pointLeft, p.y, p.z});
    }
    // No cell has index -1, so TakeCell sees a change and rescales the boxes even if the last
    // showing ended on the first cell.
    spinIdx_ = -1;
    TakeCell();
}

int MultiplierSweep::CellIndex(float x) const {
    const int cells = static_cast<int>(muls.size());
    // Guards the divisions below against zero cells and an empty or reversed span.
    if (cells == 0 || pointRight <= pointLeft)
        return 0;
    const float width = (pointRight - pointLeft) / static_cast<float>(cells);
    // With ends -300 and 300 and six cells, a cell is 100 wide: x = -50 gives 2.5, so cell 2, and
    // x = 300 gives 6, clamped to 5.
    const float at = std::trunc((x - pointLeft) / width);
    return static_cast<int>(std::clamp(at, 0.f, static_cast<float>(cells - 1)));
}

std::int32_t MultiplierSweep::multiplier() const {
    if (spinIdx_ < 0 || spinIdx_ >= static_cast<int>(muls.size()))
        return 1;
    return muls[static_cast<std::size_t>(spinIdx_)];
}

bool MultiplierSweep::Step(float dt) {
    if (stopArow)
        return false;
    const float half = (pointLeft + pointRight) / 2.f;
    // At an end the arrow turns and drops to its base speed, and the code below already speeds it
    // up for the new pass in the same step.
    if (pointCurrent >= pointRight) {
        vectorMove = -1.f;
        speedCurrent = speed;
    }
    if (pointCurrent <= pointLeft) {
        vectorMove = 1.f;
        speedCurrent = speed;
    } else if (vectorMove < 0.f) {
        if (pointCurrent > half)
            speedCurrent += dt * speedChangSpeedCurrent;
        // Braking stops once the base speed is reached, so the arrow cannot slow to a halt before
        // the end.
        if (pointCurrent < half && speedCurrent > speed)
            speedCurrent -= dt * speedChangSpeedCurrent;
    }
    if (vectorMove > 0.f) {
        if (pointCurrent < half)
            speedCurrent += dt * speedChangSpeedCurrent;
        if (pointCurrent > half && speedCurrent > speed)
            speedCurrent -= dt * speedChangSpeedCurrent;
    }
    // The position is read back from the transform, which leads while an arrow exists; without
    // one, pointCurrent moves alone.
    if (engine::Transform* arrow = arowSpin.get()) {
        engine::Vector3 p = arrow->localPosition();
        p.x += vectorMove * dt * speedCurrent;
        arrow->SetLocalPosition(p);
        pointCurrent = p.x;
    } else {
        pointCurrent += vectorMove * dt * speedCurrent;
    }
    return TakeCell();
}

bool MultiplierSweep::TakeCell() {
    const int index = CellIndex(pointCurrent);
    if (index == spinIdx_)
        return false;
    spinIdx_ = index;
    for (std::size_t i = 0; i < listBox.size(); ++i)
        if (engine::Transform* box = listBox[i].get()) {
            const float s = static_cast<int>(i) == index ? 1.2f : 1.f;
            box->SetLocalScale({s, s, s});
        }
    return true;
}
