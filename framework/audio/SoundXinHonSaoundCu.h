#pragma once

#include "framework/audio/TypeAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <string>

// One named sound of the audio manager; its source is made when the manager wakes.
struct SoundXinHonSaoundCu {
    std::string name;
    TypeAudio type = TypeAudio::Sound;
    engine::AudioClipPtr clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;
};
