/*
 * Holds the pose of one figure: it copies set-up values from the shared data, resolves slot names
 * to attachments through the skin, and computes world transforms. Callers change local values,
 * slot names or aim targets, then call UpdateWorldTransform to bring the world values up to date.
 * Bones sit in the data's order, parents first, so one forward pass is enough.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::skeletal {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_)
        throw std::logic_error("a skeleton needs skeleton data");
    // Bones hold pointers to their parents inside this vector. Reserving the full size keeps it
    // from reallocating during the loop, which would leave those pointers dangling; for the same
    // reason bones must not be added or removed later.
    bones_.reserve(data_->bones.size());
    for (const auto& b : data_->bones)
        bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr);
    slots_.reserve(data_->slots.size());
    for (const auto& s : data_->slots)
        slots_.push_back({&s, s.attachment, s.color});
    for (const auto& c : data_->aimConstraints)
        aimConstraints_.push_back({&c, std::nullopt});
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.name() == name)
            return &b;
    return nullptr;
}

AimConstraint* Skeleton::FindAimConstraint(std::string_view name) {
    for (auto& c : aimConstraints_)
        if (c.data->name == name)
            return &c;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.data->name == name)
            return &s;
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view skinName) {
    auto found = data_->FindSkin(skinName);
    if (!found)
        return false;
    skin_ = std::move(found);
    return true;
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view attachmentName) const {
    if (attachmentName.empty())
        return nullptr;
    // The worn skin is asked first and the default one fills its gaps, so a skin needs to list
    // just the attachments it changes.
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slot, attachmentName))
            return a;
    const Skin* fallback = data_->defaultSkin();
    return fallback ? fallback->GetAttachment(slot, attachmentName) : nullptr;
}

const Attachment* Skeleton::AttachmentOf(const Slot& slot) const {
    return GetAttachment(slot.data->index, slot.attachmentName);
}

void Skeleton::SetAttachment(int slot, std::string attachmentName) {
    if (slot >= 0 && slot < static_cast<int>(slots_.size()))
        slots_[slot].attachmentName = std::move(attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string attachmentName) {
    Slot* s = FindSlot(slotName);
    if (!s)
        return false;
    s->attachmentName = std::move(attachmentName);
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_)
        b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) {
        s.attachmentName = s.data->attachment;
        s.color = s.data->color;
    }
}

void Skeleton::UpdateWorldTransform() {
    for (auto& b : bones_)
        b.UpdateWorldTransform(x, y, scaleX, scaleY);
    // Runs after the full pass because Aim reads the parent's world matrix. A later constraint
    // sees parents already turned by earlier ones.
    for (const auto& c : aimConstraints_)
        if (c.target)
            Aim(c);
}

void Skeleton::Aim(const AimConstraint& constraint) {
    const AimConstraintData& data = *constraint.data;
    Bone& bone = bones_[data.bone];
    // The target in the space the bone's own position and rotation are given in.
    Vector2 local;
    if (Bone* parent = bone.parent())
        local = parent->WorldToLocal(*constraint.target);
    else if (scaleX != 0.f && scaleY != 0.f)
        local = {(constraint.target->x - x) / scaleX, (constraint.target->y - y) / scaleY};
    else
        return;
    // Measured from the bone's own origin. A target practically on that origin gives no direction,
    // so the rotation is left alone.
    const float dx = local.x - bone.x, dy = local.y - bone.y;
    if (dx * dx + dy * dy < 1e-12f)
        return;
    float angle = std::atan2(dy, dx) * Mathf::Rad2Deg;
    // A negative scaleX makes the bone's x axis point backward, so half a turn is added to bring
    // it onto the target.
    if (bone.scaleX < 0.f)
        angle += 180.f;
    // Brings the angle to within half a turn of the middle before clamping, since atan2 stops at
    // 180. With limits 170 to 190 and an angle of -175, the middle is 180, the difference 5 and
    // the result 185; clamping -175 directly would give 170.
    if (data.limited) {
        const float middle = (data.minRotation + data.maxRotation) / 2.f;
        angle = std::clamp(middle + Mathf::DeltaAngle(middle, angle), data.minRotation, data.maxRotation);
    }
    bone.rotation = angle;
    // Parents come before children, so the bone and everything under it follow from here.
    for (size_t i = static_cast<size_t>(data.bone); i < bones_.size(); ++i)
        bones_[i].UpdateWorldTransform(x, y, scaleX, scaleY);
}

} // namespace engine::skeletal
