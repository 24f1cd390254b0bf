/*
 * Owns a figure's Skeleton and AnimationState and moves them on each frame. Setting data rebuilds
 * both from scratch, so earlier poses, tracks and pointers to them are lost; null data leaves
 * neither, and then Update does nothing and the accessors throw. A frame advances the state,
 * applies it to the bones, computes world transforms and then delivers the events.
 */
#include "engine/skeleton/SkeletonComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include <stdexcept>

namespace engine {

SkeletonComponent::~SkeletonComponent() = default;

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    Initialize(true);
}

// A name that fails to load leaves the present figure running.
bool SkeletonComponent::SetSkeletonData(std::string_view name) {
    auto data = SkeletonDataAsset::Load(name);
    if (!data)
        return false;
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonComponent::Initialize(bool overwrite) {
    if (valid() && !overwrite)
        return;
    state_.reset();
    skeleton_.reset();
    if (!data_)
        return;
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
    Ref<SkeletonComponent> self(this);
    // A handler that kills the figure (destroys it, or puts it back in its pool during this
    // update) ends the delivery of whatever else the frame crossed.
    state_->SetDeliveryGuard([self] {
        SkeletonComponent* c = self.get();
        if (!c || c->gameObject().isDestroyPending())
            return false;
        return !c->inUpdate_ || c->isActiveAndEnabled();
    });
    // An unknown skin is logged and the figure goes on with the default skin's attachments.
    if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
        Debug::LogWarning("Skeleton " + data_->name + " has no skin " + initialSkinName);
    skeleton_->SetToSetupPose();
    if (!startingAnimation.empty())
        state_->SetAnimation(0, startingAnimation, startingLoop);
    // Posing at once, with no time passed, makes bone positions usable before the first Update.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

Skeleton& SkeletonComponent::skeleton() const {
    if (!skeleton_)
        throw std::logic_error("skeleton of " + name() + " used before its data was set");
    return *skeleton_;
}

AnimationState& SkeletonComponent::animationState() const {
    if (!state_)
        throw std::logic_error("animation state of " + name() + " used before its data was set");
    return *state_;
}

std::optional<Vector3> SkeletonComponent::BoneWorldPosition(std::string_view bone) const {
    if (!skeleton_)
        return std::nullopt;
    const Bone* b = skeleton_->FindBone(bone);
    if (!b)
        return std::nullopt;
    return transform().TransformPoint({b->worldX(), b->worldY(), 0.f});
}

void SkeletonComponent::Update() {
    if (!state_ || !skeleton_)
        return;
    const float dt = (unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * timeScale;
    AnimationState* state = state_.get();
    Skeleton* skeleton = skeleton_.get();
    // Events go out after the pose is complete, so a handler asking for a bone's position gets
    // this frame's.
    state->Update(dt);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
    Ref<SkeletonComponent> self(this);
    inUpdate_ = true;
    state->DrainEvents();
    // A handler may have destroyed this component: then nothing of it is touched again.
    if (self)
        inUpdate_ = false;
}

std::string SkeletonComponent::DumpInfo() const {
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

} // namespace engine
