#pragma once

#include "battle/characters/AnimEffect.h"
#include "battle/characters/AnimID.h"
#include "battle/characters/SkinDataModule.h"

#include "engine/skeleton/SkeletalAnimation.h"

#include <string>
#include <vector>

// One clip variant of an animation id, with its lengths rescaled to the speed it last played at.
class AnimData final : public SkinDataModule {
public:
    AnimID id = AnimID::None;
    // The clip in the figure's skeleton data; null until the data is prepared (or when missing).
    const engine::skeletal::SkeletalAnimation* anim = nullptr;
    std::string animName; // the clip's name in the data
    float animEventNormal = 0.f;
    float animEvent = 0.f;
    float duration = 0.f;
    std::vector<AnimEffect> effects;

    float timeScale() const { return _timeScale; }
    // Rescales the length, the event time and every effect delay to speed s. A speed of 0 or
    // below is a frozen figure: its lengths become endless (logged once, never a division by 0).
    void timeScale(float s);

private:
    float _timeScale = 1.f;
};

// The clip variants of one animation id.
class AnimInfo final : public SkinDataModule {
public:
    AnimID id = AnimID::None;
    std::vector<AnimData> animDatas;
};
