/*
 * Builds a bone's world transform as a 2x2 matrix plus an origin, then uses it to convert points
 * both ways. A child reads its parent's finished matrix, so the parent has to be updated first.
 * Conversions and worldRotation use the stored matrix, so a changed local value shows in them
 * after the next update.
 */
#include "engine/skeleton/Bone.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine::skeletal {

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform(float skeletonX, float skeletonY, float flipX, float flipY) {
    const float r = rotation * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    // The local x axis maps to (la, lc) and the y axis to (lb, ld): rotation 90 with scaleX 2
    // gives roughly (0, 2).
    const float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!parent_) {
        a_ = la * flipX;
        b_ = lb * flipX;
        c_ = lc * flipY;
        d_ = ld * flipY;
        worldX_ = x * flipX + skeletonX;
        worldY_ = y * flipY + skeletonY;
        return;
    }
    const Bone& p = *parent_;
    worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
    worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
}

float Bone::worldRotation() const {
    return std::atan2(c_, a_) * Mathf::Rad2Deg;
}

Vector2 Bone::LocalToWorld(Vector2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Vector2 Bone::WorldToLocal(Vector2 world) const {
    const float det = a_ * d_ - b_ * c_;
    if (std::abs(det) < 1e-12f)
        return {};
    const float dx = world.x - worldX_, dy = world.y - worldY_;
    return {(d_ * dx - b_ * dy) / det, (a_ * dy - c_ * dx) / det};
}

} // namespace engine::skeletal
