#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::skeletal {

class Skeleton;

// A named moment of an animation, delivered to listeners when the animation crosses it.
struct AnimationEvent {
    std::string name;
    float time = 0.f;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

// Keys of one bone property; values blend linearly between keys and hold past the ends.
struct BoneTimeline {
    enum class Kind { Translate, Rotate, Scale };
    Kind kind = Kind::Rotate;
    int bone = 0;
    std::vector<float> times;
    std::vector<float> values; // two per key (x, y), or one for rotations
};

// Attachment changes of one slot; each key holds until the next. Empty optional: nothing shown.
struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<std::optional<std::string>> names;
};

class SkeletalAnimation final {
public:
    std::string name;
    float duration = 0.f;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<AnimationEvent> events; // sorted by time

    // Poses the skeleton at `time` seconds into the animation: keyed bone values are set from the
    // set-up pose, keyed attachments switched; the rest is left as it is.
    void Apply(Skeleton& skeleton, float time) const;
};

} // namespace engine::skeletal
