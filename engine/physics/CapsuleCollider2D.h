#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A rectangle of `size` with round ends: along y when Vertical (the width gives the radius), along
// x when Horizontal (the height gives the radius). Too short for its radius, it is a circle.
class CapsuleCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        ShapeChanged();
    }
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction) {
        direction_ = direction;
        ShapeChanged();
    }

protected:
    void BuildShape(WorldShape& out) const override;

private:
    Vector2 size_ = Vector2::one();
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

} // namespace engine
