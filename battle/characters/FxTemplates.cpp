// The car's effects: the booster ring, the hit sparks and the start's dust.
#include "battle/characters/FxItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// What differs between the effects; liveTime also sets how long the sparks last.
struct FxLook {
    const char* sprite;
    const char* sparkColor;
    int sparks;
    float liveTime;
};

// Assembles a one-shot effect on the root: a sprite, a single burst of sparks and the FxItem that
// carries its lifetime.
void BuildFx(engine::GameObject& root, ItemID id, const FxLook& look) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(look.sprite));
    r->SetSortingLayerName("Foreground");
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->SetLoop(false);
    ps->SetPlayOnAwake(true);
    ps->SetBurstCount(look.sparks);
    // The colour is dereferenced directly, so sparkColor must be a hex string that FromHex
    // accepts.
    ps->SetStartColor(*engine::Color::FromHex(look.sparkColor));
    // Sparks live for 80% of the effect's time, so the burst is gone before it ends: 0.4 of 0.5
    // for the hit.
    ps->SetStartLifetime(look.liveTime * 0.8f);
    ps->SetStartSpeed(3.f);
    ps->SetStartSize(0.18f);
    ps->SetConeAngle(180.f);
    ps->SetSortingLayerName("Foreground");
    auto* fx = root.AddComponent<FxItem>();
    fx->id = id;
    fx->autoKill = true;
    fx->liveTime = look.liveTime;
    // Comes last because it takes the sorting group from the renderer set up above.
    fx->OnValidate();
}

engine::TemplateRegistration upgradeFx("car_up_1", [](engine::GameObject& root) {
    BuildFx(root, ItemID::car_up_1, {"Art/Effects/upgrade", "#5fad56", 16, 1.f});
});
engine::TemplateRegistration hitFx("car_hit_1", [](engine::GameObject& root) {
    BuildFx(root, ItemID::car_hit_1, {"Art/Effects/hit", "#f4c542", 10, 0.5f});
});
engine::TemplateRegistration dustFx("smoke_1", [](engine::GameObject& root) {
    BuildFx(root, ItemID::smoke_1, {"Art/Effects/dust", "#e0fbfc", 8, 1.2f});
});

} // namespace
