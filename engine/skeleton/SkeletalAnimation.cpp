/*
 * Writes the values of an animation at one moment into a skeleton's local bone values and slot
 * names. Apply samples each timeline by finding the key at or before the time and blending toward
 * the next. World transforms are not touched, so Skeleton::UpdateWorldTransform has to follow.
 */
#include "engine/skeleton/SkeletalAnimation.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace engine::skeletal {
namespace {

// Index of the last key at or before `time` (0 before the first).
size_t KeyAt(const std::vector<float>& times, float time) {
    // Needs ascending times. Equal times make a jump: for 0, 1, 1, 2 at time 1 the result is index
    // 2, the later key.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return it == times.begin() ? 0 : static_cast<size_t>(it - times.begin()) - 1;
}

void Sample(const BoneTimeline& tl, float time, int width, float out[2]) {
    size_t i = KeyAt(tl.times, time);
    size_t j = std::min(i + 1, tl.times.size() - 1);
    float t = 0.f;
    // Before the first key and from the last one on, t stays 0 and key i's value is held. Keys 10
    // at 0 s and 20 at 2 s give 12.5 at 0.5 s.
    if (j != i && time > tl.times[i]) {
        float span = tl.times[j] - tl.times[i];
        t = span > 0.f ? std::min(1.f, (time - tl.times[i]) / span) : 1.f;
    }
    for (int k = 0; k < width; ++k) {
        float a = tl.values[i * width + k];
        float b = tl.values[j * width + k];
        out[k] = a + (b - a) * t;
    }
}

} // namespace

void SkeletalAnimation::Apply(Skeleton& skeleton, float time) const {
    auto& bonesOut = skeleton.bones();
    for (const auto& tl : bones) {
        if (tl.times.empty() || tl.bone < 0 || tl.bone >= static_cast<int>(bonesOut.size()))
            continue;
        Bone& bone = bonesOut[tl.bone];
        const BoneData& setup = bone.data();
        float v[2] = {0.f, 0.f};
        switch (tl.kind) {
        case BoneTimeline::Kind::Translate:
            Sample(tl, time, 2, v);
            bone.x = setup.x + v[0];
            bone.y = setup.y + v[1];
            break;
        case BoneTimeline::Kind::Rotate:
            Sample(tl, time, 1, v);
            bone.rotation = setup.rotation + v[0];
            break;
        // Scale keys multiply the set-up value, while the other kinds add to it, so 1 is the
        // neutral key here.
        case BoneTimeline::Kind::Scale:
            Sample(tl, time, 2, v);
            bone.scaleX = setup.scaleX * v[0];
            bone.scaleY = setup.scaleY * v[1];
            break;
        }
    }
    for (const auto& tl : attachments) {
        if (tl.times.empty() || time < tl.times.front())
            continue;
        const auto& name = tl.names[KeyAt(tl.times, time)];
        skeleton.SetAttachment(tl.slot, name ? *name : std::string());
    }
}

} // namespace engine::skeletal
