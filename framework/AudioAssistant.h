#pragma once

#include "framework/content/MonoBehaviourAssistant.h"

// The sound player that serves sounds by path name. The most recently constructed one is main.
class AudioAssistant final : public Talven::GameCore::MonoBehaviourAssistant<AudioAssistant> {
public:
    void Init();
};
