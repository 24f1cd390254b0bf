/*
 * Builds a skeleton and an animation state from shared data and steps them once a frame.
 * Initialize creates both or neither, and the other methods rely on that. A frame runs in a fixed
 * order: advance time, apply the animation to the bones, refresh aim targets, compute world
 * transforms, then deliver events. Delivery comes last because handlers may change, deactivate or
 * destroy the figure.
 */
#include "engine/skeleton/SkeletonFigure.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

template <class Base> SkeletonFigure<Base>::~SkeletonFigure() = default;

template <class Base>
void SkeletonFigure<Base>::SetSkeletonData(std::shared_ptr<const skeletal::SkeletonData> data) {
    // Initialize must be forced here, as a figure that is already built would otherwise keep its
    // skeleton from the previous data. Null data leaves the figure empty.
    data_ = std::move(data);
    Initialize(true);
}

template <class Base> bool SkeletonFigure<Base>::SetSkeletonData(std::string_view name) {
    auto data = SkeletonDataAsset::Load(name);
    // A failed load returns before anything is replaced, so the current skeleton goes on playing.
    if (!data)
        return false;
    SetSkeletonData(std::move(data));
    return true;
}

template <class Base> void SkeletonFigure<Base>::Initialize(bool overwrite) {
    if (valid() && !overwrite)
        return;
    state_.reset();
    skeleton_.reset();
    if (!data_)
        return;
    skeleton_ = std::make_unique<skeletal::Skeleton>(data_);
    state_ = std::make_unique<skeletal::AnimationState>(data_);
    // The guard holds a Ref instead of a bare pointer, so it can tell that the component has been
    // destroyed.
    Ref<SkeletonFigure> self(this);
    // A handler that kills the figure (destroys it, or puts it back in its pool during this
    // update) ends the delivery of whatever else the frame crossed.
    state_->SetDeliveryGuard([self] {
        SkeletonFigure* c = self.get();
        if (!c || c->gameObject().isDestroyPending())
            return false;
        // Being inactive stops delivery only during Update. Events delivered outside it still
        // arrive while the figure is disabled.
        return !c->inUpdate_ || c->isActiveAndEnabled();
    });
    // An unknown skin costs a warning but does not stop the build.
    if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
        Debug::LogWarning("Skeleton " + data_->name + " has no skin " + initialSkinName);
    skeleton_->SetToSetupPose();
    if (!startingAnimation.empty())
        state_->SetAnimation(0, startingAnimation, startingLoop);
    // Posing at once, without waiting for the first Update, makes bone positions and drawing
    // usable as soon as the data is set.
    state_->Apply(*skeleton_);
    UpdateAimTargets();
    skeleton_->UpdateWorldTransform();
}

// The reference is mutable even from a const figure. Check valid() first where data may not be set
// yet.
template <class Base> skeletal::Skeleton& SkeletonFigure<Base>::skeleton() const {
    if (!skeleton_)
        throw std::logic_error("skeleton of " + this->name() + " used before its data was set");
    return *skeleton_;
}

template <class Base> skeletal::AnimationState& SkeletonFigure<Base>::animationState() const {
    if (!state_)
        throw std::logic_error("animation state of " + this->name() + " used before its data was set");
    return *state_;
}

template <class Base>
std::optional<Vector3> SkeletonFigure<Base>::BoneWorldPosition(std::string_view bone) const {
    if (!skeleton_)
        return std::nullopt;
    const skeletal::Bone* b = skeleton_->FindBone(bone);
    if (!b)
        return std::nullopt;
    return this->transform().TransformPoint({b->worldX(), b->worldY(), 0.f});
}

template <class Base>
std::optional<float> SkeletonFigure<Base>::BoneWorldRotation(std::string_view bone) const {
    if (!skeleton_)
        return std::nullopt;
    const skeletal::Bone* b = skeleton_->FindBone(bone);
    if (!b)
        return std::nullopt;
    const Transform& t = this->transform();
    // Through the object's transform as a whole, so a mirrored figure points the other way.
    const Vector3 from = t.TransformPoint({b->worldX(), b->worldY(), 0.f});
    // The tip is one unit along the bone's x axis. Comparing both points after the transform gives
    // the angle within -180 to 180: a bone along +x on a figure mirrored in x yields 180.
    const Vector2 tip = b->LocalToWorld({1.f, 0.f});
    const Vector3 to = t.TransformPoint({tip.x, tip.y, 0.f});
    return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg;
}

template <class Base>
bool SkeletonFigure<Base>::SetAimTarget(std::string_view constraint, GameObject* target) {
    // Before data is set there is nothing to check the name against, so it is accepted and the
    // binding waits for a skeleton.
    if (data_ && !data_->FindAimConstraint(constraint)) {
        Debug::LogWarning("Skeleton " + data_->name + " has no aim constraint " + std::string(constraint));
        return false;
    }
    auto it = std::find_if(aimBindings_.begin(), aimBindings_.end(),
                           [&](const AimBinding& b) { return b.constraint == constraint; });
    if (!target) {
        if (it != aimBindings_.end())
            aimBindings_.erase(it);
        // The live constraint has to be cleared here as well: UpdateAimTargets visits only
        // remaining bindings, so the last target would otherwise stay in force.
        if (skeleton_)
            if (auto* c = skeleton_->FindAimConstraint(constraint))
                c->target.reset();
        return true;
    }
    if (it == aimBindings_.end())
        aimBindings_.push_back({std::string(constraint), Ref<GameObject>(target)});
    else
        it->target.Reset(target);
    return true;
}

template <class Base> void SkeletonFigure<Base>::UpdateAimTargets() {
    for (const auto& binding : aimBindings_) {
        skeletal::AimConstraint* c = skeleton_->FindAimConstraint(binding.constraint);
        // Bindings outlive a change of data, so a name may be absent from the present skeleton. It
        // is skipped, not removed.
        if (!c)
            continue;
        if (GameObject* target = binding.target.get()) {
            // Constraints work in skeleton space, so the target's world position is brought into
            // this object's local space. This is redone each update because either object may
            // move.
            const Vector3 local = this->transform().InverseTransformPoint(target->transform().position());
            c->target = Vector2{local.x, local.y};
        } else {
            c->target.reset();
        }
    }
}

template <class Base> void SkeletonFigure<Base>::Update() {
    if (!state_ || !skeleton_)
        return;
    // With timeScale 0.5, a frame of 0.02 s advances the animation by 0.01 s.
    const float dt = (unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * timeScale;
    skeletal::AnimationState* state = state_.get();
    skeletal::Skeleton* skeleton = skeleton_.get();
    state->Update(dt);
    state->Apply(*skeleton);
    UpdateAimTargets();
    skeleton->UpdateWorldTransform();
    Ref<SkeletonFigure> self(this);
    inUpdate_ = true;
    state->DrainEvents();
    // A handler may have destroyed this component: then nothing of it is touched again.
    if (self)
        inUpdate_ = false;
}

template <class Base> std::string SkeletonFigure<Base>::DumpInfo() const {
    // Checking the skeleton alone is enough, since the state is built and dropped along with it.
    if (!skeleton_)
        return "skeleton (none)";
    std::string info = "skeleton " + data_->name;
    if (const auto& skin = skeleton_->skin())
        info += " skin " + skin->name();
    for (int i = 0; i < state_->trackCount(); ++i)
        if (auto e = state_->GetCurrent(i))
            info += " track" + std::to_string(i) + " " + e->animation().name;
    return info;
}

// The member bodies live in this source file, so each base needs an instantiation here, matched by
// an extern declaration in the header.
template class SkeletonFigure<Behaviour>;
template class SkeletonFigure<Graphic>;

} // namespace engine
