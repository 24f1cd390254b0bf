/*
 * Dims the light each frame by a noise-driven amount, measured down from the intensity it had on
 * waking.
 */
#include "battle/allies/lasers/LightFlicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light2D.h"

void LightFlicker::Awake() {
    lightComp = GetComponent<engine::Light2D>();
    if (const engine::Light2D* light = lightComp.get())
        baseIntensity = light->intensity();
}

void LightFlicker::Update() {
    engine::Light2D* light = lightComp.get();
    if (!flicker || !light)
        return;
    const float n = engine::Mathf::Clamp01(
        engine::Mathf::PerlinNoise(engine::Random::Range(0.f, 1000.f), engine::Time::time));
    // With a base of 1 and a flicker of 0.5 the result runs from 0.5 to 1.
    light->SetIntensity(baseIntensity - flickerIntensity + n * flickerIntensity);
}
