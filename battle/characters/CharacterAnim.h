#pragma once

#include "battle/characters/AnimData.h"
#include "battle/characters/AnimID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

class CharacterSkin;

namespace engine {
class SkeletonAnimation;
class SkeletonRenderer;
namespace skeletal {
class AnimationState;
class Skeleton;
} // namespace skeletal
} // namespace engine

// Plays a figure's animations by id: a random variant of the id from the figure's table, on track
// 0, with the variant's effects at their bones; forwards every animation event by name.
class CharacterAnim : public engine::Behaviour {
public:
    engine::Ref<CharacterSkin> skin;
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::skeletal::AnimationState* animState = nullptr;
    engine::skeletal::Skeleton* skeleton = nullptr;
    engine::Ref<engine::SkeletonRenderer> render;
    engine::Event<const std::string&> OnHandleEvent;

    AnimID GetAnimID() const { return curAnimID; }

    // Set-up: binds to the skin's figure and forwards its events (once, however often it runs).
    void Init();
    void Awake() override { Init(); }

    // A random variant of the id; the figure's idle when the table lacks the id; null (nothing
    // plays) when it lacks both.
    AnimData* PlayAnim(AnimID id, bool loop, float timeScale, bool playEffect);
    AnimData* PlayAnim(AnimData& data, bool loop, float timeScale, bool playEffect);
    AnimInfo* GetAnimInfo(AnimID id, float timeScale);
    AnimData* GetAnimData(AnimID id, float timeScale);
    // The variant that plays now (null when none does) and its length at a speed: what a state
    // that waits for its clip to end should wait, whichever variant was drawn.
    AnimData* playing() const { return playing_; }
    float PlayingDuration(float timeScale) const;

    float TimeScale() const;
    void TimeScale(float value);
    void PlayEffect(AnimID id, bool playEffect, const AnimEffect& effect);
    void ClearTracks();
    // The bone's world position; none (logged once) for a bone the skeleton lacks.
    std::optional<engine::Vector3> GetBonePos(std::string_view boneName);
    void UpdateLayer(int order);

    void OnDestroy() override;
    std::string DumpInfo() const override;

private:
    engine::Routine EffectRoutine(AnimEffect effect);
    void Forward(const std::string& name) { OnHandleEvent.Invoke(name); }

    AnimID curAnimID = AnimID::None;
    AnimData* playing_ = nullptr;
    engine::Event<>::Token forwarder_{};
    engine::skeletal::AnimationState* subscribed_ = nullptr;
    bool missingBoneLogged_ = false;
};
