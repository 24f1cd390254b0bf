#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around the offset, turned and scaled with its object.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        ShapeChanged();
    }

protected:
    void BuildShape(WorldShape& out) const override;

private:
    Vector2 size_ = Vector2::one();
};

} // namespace engine
