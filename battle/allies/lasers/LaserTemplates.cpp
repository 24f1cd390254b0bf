// The laser templates that beam objects spawn: the witch's violet beam and a boss's red one. Each
// is a glow with a bright core, a flash where it starts and sparks where it ends.
#include "battle/allies/lasers/Zolt_LaserDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Colours are hex strings for Hex to parse; the width is the glow's at its start, and BuildBeam
// scales the other widths from it.
struct BeamLook {
    const char* glow;
    const char* core;
    const char* sparks;
    float width;
};

// The parse result is dereferenced at once, so the string has to be a valid hex colour; the given
// alpha replaces the parsed one.
engine::Color Hex(const char* hex, float alpha = 1.f) {
    engine::Color c = *engine::Color::FromHex(hex);
    c.a = alpha;
    return c;
}

engine::LineRenderer* Line(engine::GameObject& root, const char* name, engine::Color color, float start,
                           float end, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, &root.transform());
    auto* line = go->AddComponent<engine::LineRenderer>();
    // Zolt_LaserDemo::Draw sets both points in world coordinates; in local space the beam object's
    // own place and turn would be added to them.
    line->SetUseWorldSpace(true);
    line->SetStartColor(color);
    line->SetEndColor(color);
    line->SetStartWidth(start);
    line->SetEndWidth(end);
    line->SetSortingLayerName("Foreground");
    line->SetSortingOrder(order);
    return line;
}

engine::ParticleSystem* Sparks(engine::GameObject& root, const char* name, engine::Color color, float rate,
                               float speed, float size, float cone) {
    engine::GameObject* go = engine::GameObject::Create(name, &root.transform());
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->SetLoop(true);
    // Draw decides when the particles run, so they must not start by themselves.
    ps->SetPlayOnAwake(false);
    ps->SetBurstCount(0);
    ps->SetRateOverTime(rate);
    ps->SetStartColor(color);
    ps->SetStartLifetime(0.3f);
    ps->SetStartSpeed(speed);
    ps->SetStartSize(size);
    ps->SetConeAngle(cone);
    ps->SetSortingLayerName("Foreground");
    ps->SetSortingOrder(22);
    return ps;
}

void BuildBeam(engine::GameObject& root, const BeamLook& look) {
    auto* laser = root.AddComponent<Zolt_LaserDemo>();
    laser->MaxLength = 40.f;
    // A width of 0.4 gives a glow narrowing from 0.4 to 0.28 and a core from 0.14 to 0.1; the
    // core's order of 21 puts it over the glow, with the particles at 22 over both.
    laser->Laser = Line(root, "Glow", Hex(look.glow, 0.85f), look.width, look.width * 0.7f, 20);
    laser->Core = Line(root, "Core", Hex(look.core), look.width * 0.35f, look.width * 0.25f, 21);
    laser->HitEffect = Sparks(root, "HitEffect", Hex(look.sparks), 40.f, 4.f, 0.12f, 60.f);
    laser->FlashEffect = Sparks(root, "FlashEffect", Hex(look.core), 20.f, 1.5f, 0.1f, 180.f);
}

// Only the look is set here: SpawnLazer marks the spawned copy as the witch's.
engine::TemplateRegistration witchBeam("Laser/WitchBeam", [](engine::GameObject& root) {
    BuildBeam(root, {"#8e6bbf", "#e0fbfc", "#8e6bbf", 0.4f});
});
engine::TemplateRegistration bossBeam("Laser/BossBeam", [](engine::GameObject& root) {
    BuildBeam(root, {"#ee6c4d", "#f4c542", "#f4c542", 0.55f});
});

} // namespace
