#pragma once

#include "engine/math/Color.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeletal {

// One slot of a posed skeleton: the attachment it shows now, by name, looked up in the skin.
struct Slot {
    const SlotData* data = nullptr;
    std::string attachmentName;
    Color color = Color::white();
};

// An aim constraint of a posed skeleton: the point, in skeleton space, its bone turns toward; none
// leaves the bone in the animation's pose.
struct AimConstraint {
    const AimConstraintData* data = nullptr;
    std::optional<Vector2> target;
};

// A posed instance of skeleton data: bones, slots and the skin it wears.
class Skeleton final {
public:
    // Throws for null data.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    std::vector<AimConstraint>& aimConstraints() { return aimConstraints_; }
    AimConstraint* FindAimConstraint(std::string_view name);

    // The skin worn; attachments it lacks come from the data's default skin. A skin change keeps
    // each slot's attachment name; callers put the slots back to set-up when they want that.
    const std::shared_ptr<const Skin>& skin() const { return skin_; }
    // False (nothing changes) for a name the data lacks.
    bool SetSkin(std::string_view skinName);
    void SetSkin(std::shared_ptr<const Skin> skin) { skin_ = std::move(skin); }

    // The attachment a slot shows, or null.
    const Attachment* GetAttachment(int slot, std::string_view attachmentName) const;
    const Attachment* AttachmentOf(const Slot& slot) const;
    void SetAttachment(int slot, std::string attachmentName);
    // False for an unknown slot.
    bool SetAttachment(std::string_view slotName, std::string attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // World transforms of the bones from their local values, then the aim constraints with a
    // target, in the data's order, each turning its bone (the local rotation it writes stands
    // until the next pose) and moving the bones under it.
    void UpdateWorldTransform();

    // Skeleton-space offset and flip (-1) of the whole figure.
    float x = 0.f, y = 0.f;
    float scaleX = 1.f, scaleY = 1.f;

private:
    void Aim(const AimConstraint& constraint);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<AimConstraint> aimConstraints_;
    std::shared_ptr<const Skin> skin_;
};

} // namespace engine::skeletal
