/*
 * Measures the frame rate by reading the frame count and the real clock on both sides of a wait,
 * then writes it to the text on its own object.
 */
#include "framework/tutorial/ShowFPS.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

void ShowFPS::Start() {
    engine::Application::targetFrameRate = 60;
    counter = GetComponent<engine::Text>();
    if (counter)
        counter->SetText("");
    StartCoroutine(FPS());
}

engine::Routine ShowFPS::FPS() {
    for (;;) {
        const std::int64_t lastFrameCount = engine::Time::frameCount;
        const float lastTime = engine::Time::realtimeSinceStartup;
        // Scaled on purpose: the interval stretches with the time scale.
        co_await engine::WaitForSeconds(frequency);
        const float timeSpan = engine::Time::realtimeSinceStartup - lastTime;
        // Guards the division; the last rate stays and a new sample begins.
        if (timeSpan <= 0.f)
            continue;
        // For example, 31 frames over 0.5 s of real time give 62.
        const auto frames = static_cast<float>(engine::Time::frameCount - lastFrameCount);
        // Nearest integer, ties to even.
        framesPerSec_ = static_cast<std::int32_t>(std::nearbyint(frames / timeSpan));
        if (counter)
            counter->SetText("FPS: " + std::to_string(framesPerSec_));
    }
}
