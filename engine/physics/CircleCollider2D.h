#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; its radius grows with the larger of the object's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

protected:
    void BuildShape(WorldShape& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
