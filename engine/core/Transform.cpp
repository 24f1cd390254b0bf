/*
 * Stores local values and works out world values on demand by walking up the parent chain, so
 * moving a parent needs no update of its children. The hierarchy is recorded on both sides:
 * parent_ points up, and the parent's children_ or the scene's roots_ lists the transform in
 * sibling order. Code that changes one side has to change the other, and SetParent does both.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// A scale of 0 flattens an axis and cannot be undone; returning 0 keeps infinities and NaN out of
// the positions and scales.
float SafeDiv(float a, float b) {
    return b == 0.f ? 0.f : a / b;
}

} // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: unrotated at (10,0,0) with scale 2, the local point (1,0,0)
    // lands on (12,0,0) in the parent's space.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the steps in reverse, from the outermost parent inwards.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {SafeDiv(v.x, localScale_.x), SafeDiv(v.y, localScale_.y), SafeDiv(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left; swapping the
    // factors gives another rotation.
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = Vector3::Scale(s, p->localScale_);
    return s;
}

// The answer follows parent_, so fetch the list before changing parent_. A root needs a scene.
std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : gameObject().scene()->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // The walk starts at the new parent itself, so making a transform its own parent throws too,
    // before anything has changed.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this)
            throw std::logic_error("SetParent: " + name() + " cannot become a child of its own descendant");
    // Read while the old parent is still linked; after the relink these calls would give values
    // under the new one.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    auto& oldList = SiblingList();
    std::erase(oldList, this);
    parent_ = parent;
    GameObject& go = gameObject();
    if (parent) {
        Scene* target = parent->gameObject().scene();
        if (target != go.scene())
            Scene::MoveTree(go, *target);
        parent->children_.push_back(this);
    } else {
        go.scene()->roots_.push_back(this);
    }
    // Local values are solved again under the new parent: a world scale of 6 below a parent scale
    // of 3 becomes a local 2.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    // Runs last, when the links, scene and pose are final.
    ObjectLifecycle::Sync(go);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("GetChild: " + name() + " has no child " + std::to_string(index));
    return children_[static_cast<size_t>(index)];
}

// Goes down one name per pass. The first child with a matching name wins and there is no
// backtracking, so with two children called "Arm", "Arm/Hand" searches only the first. An empty
// path gives null, and a trailing '/' is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    // Taken out first, so the index counts the list without this transform: in a, b, c, moving a
    // to 1 gives b, a, c. Too large an index means last.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& list = SiblingList();
    std::erase(list, this);
    list.push_back(this);
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call erases from children_ during the loop.
    auto kids = children_;
    for (Transform* c : kids)
        c->SetParent(nullptr, true);
}

// Copies this side of the links only. The parent's list and the children's parent_ still point at
// the other transform until the caller changes them.
void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    parent_ = other.parent_;
    children_ = other.children_;
}

} // namespace engine
