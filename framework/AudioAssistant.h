#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The sound player that serves sounds by path name. The most recently constructed one is main.
class AudioAssistant final : public engine::Behaviour {
public:
    AudioAssistant();

    static inline engine::Ref<AudioAssistant> main;

    void Init();
};
