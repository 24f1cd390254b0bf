#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace engine {
class Text;
}

// A frame counter label for testing builds: "FPS: " and the rate over the last interval.
class ShowFPS final : public engine::Behaviour {
public:
    float frequency = 0.5f;
    engine::Ref<engine::Text> counter;

    std::int32_t FramesPerSec() const { return framesPerSec_; }

    void Start() override;

private:
    engine::Routine FPS();

    std::int32_t framesPerSec_ = 0;
};
