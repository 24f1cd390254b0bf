#include "framework/AudioAssistant.h"

AudioAssistant::AudioAssistant() {
    main = this;
}

void AudioAssistant::Init() {}
