/*
 * Derives a rectangle from its parent's size and translates between the stored local position and
 * the offset from an anchor reference point. Sizes are worked out afresh up the parent chain,
 * while the reference point is cached. The methods that read or write the anchored position
 * therefore call SyncWithParent first, which moves the local position by as much as the reference
 * has moved. The anchor and pivot setters read the anchored position before their change and write
 * it back afterwards.
 */
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

} // namespace

const RectTransform* RectTransform::parentRect() const {
    // Null without a parent and also under a parent that is a plain Transform.
    return dynamic_cast<const RectTransform*>(parent());
}

Vector2 RectTransform::size() const {
    Vector2 parentSize;
    if (const RectTransform* p = parentRect())
        parentSize = p->size();
    // A parent 200 wide with anchors 0.25 and 0.75 and a sizeDelta of 10 gives 200 * 0.5 + 10 =
    // 110. Where both anchors are equal, the parent's size drops out.
    return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p)
        return {};
    Rect pr = p->rect();
    // The pivot picks the point between the two anchors: anchors 0.2 and 0.6 with pivot 0.5 give
    // 0.4 of the parent's size, counted from its lower-left corner.
    Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Vector2{pr.x, pr.y} + Mul(pr.size(), anchor);
}

void RectTransform::SyncWithParent() {
    Vector2 reference = AnchorReference();
    // Under a new parent the old reference means nothing, so the local position stays and only the
    // cache is renewed.
    if (cachedParent_ == parent() && !(reference == cachedReference_)) {
        Vector3 p = localPosition();
        SetLocalPosition(
            {p.x + reference.x - cachedReference_.x, p.y + reference.y - cachedReference_.y, p.z});
    }
    cachedParent_ = parent();
    cachedReference_ = reference;
}

Vector2 RectTransform::anchoredPosition() {
    SyncWithParent();
    Vector3 p = localPosition();
    return Vector2{p.x, p.y} - cachedReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 a) {
    SyncWithParent();
    Vector3 p = localPosition();
    SetLocalPosition({cachedReference_.x + a.x, cachedReference_.y + a.y, p.z});
}

Vector3 RectTransform::anchoredPosition3D() {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 a) {
    SetAnchoredPosition({a.x, a.y});
    Vector3 p = localPosition();
    SetLocalPosition({p.x, p.y, a.z});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Must be read before the anchor changes, because the reference point depends on it.
    Vector2 a = anchoredPosition();
    anchorMin_ = v;
    SetAnchoredPosition(a);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Vector2 a = anchoredPosition();
    anchorMax_ = v;
    SetAnchoredPosition(a);
}

void RectTransform::SetPivot(Vector2 v) {
    Vector2 a = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(a);
}

Vector2 RectTransform::offsetMin() {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 a = anchoredPosition();
    Vector2 shift = v - (a - Mul(sizeDelta_, pivot_));
    // The upper-right corner must stay put: a shift of 10 with pivot 0.5 takes 10 off the size and
    // moves the pivot by 5.
    sizeDelta_ -= shift;
    SetAnchoredPosition(a + Mul(shift, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 a = anchoredPosition();
    Vector2 shift = v - (a + Mul(sizeDelta_, Vector2::one() - pivot_));
    sizeDelta_ += shift;
    SetAnchoredPosition(a + Mul(shift, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Vector2 parentSize;
    if (const RectTransform* p = parentRect())
        parentSize = p->size();
    // Solves size() for sizeDelta; an axis other than 0 means y.
    if (axis == 0)
        sizeDelta_.x = s - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = s - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMin(), r.yMax()}, Vector3{r.xMax(), r.yMax()},
            Vector3{r.xMax(), r.yMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners)
        c = TransformPoint(c);
    return corners;
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        sizeDelta_ = r->sizeDelta_;
    }
    // Without this refresh the next SyncWithParent could take the copied anchors for a moved
    // parent and shift the position.
    cachedParent_ = parent();
    cachedReference_ = AnchorReference();
}

} // namespace engine
