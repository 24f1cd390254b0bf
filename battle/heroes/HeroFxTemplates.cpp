// The crew's effects: the bazooka's muzzle blast and the ice that holds a stunned hero.
#include "battle/characters/FxItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Dresses the root as a one-shot effect: a still sprite, a single burst of sparks around it and an
// FxItem that ends it after liveTime.
void BuildFx(engine::GameObject& root, ItemID id, const char* sprite, const char* sparkColor, int sparks,
             float liveTime) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    r->SetSortingLayerName("Foreground");
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->SetLoop(false);
    ps->SetPlayOnAwake(true);
    ps->SetBurstCount(sparks);
    // The parsed color is dereferenced without a test, so sparkColor must be a valid hex color
    // such as "#f4c542".
    ps->SetStartColor(*engine::Color::FromHex(sparkColor));
    ps->SetStartLifetime(0.4f);
    ps->SetStartSpeed(3.f);
    ps->SetStartSize(0.16f);
    ps->SetConeAngle(180.f);
    ps->SetSortingLayerName("Foreground");
    auto* fx = root.AddComponent<FxItem>();
    fx->id = id;
    fx->autoKill = true;
    fx->liveTime = liveTime;
    fx->OnValidate();
}

engine::TemplateRegistration bazookaFlash("bazoka_flash_1", [](engine::GameObject& root) {
    BuildFx(root, ItemID::bazoka_flash_1, "Art/Effects/bazoka_flash", "#f4c542", 10, 0.3f);
});
// Lasts as long as the stun it shows.
engine::TemplateRegistration iceHit("ice_hit", [](engine::GameObject& root) {
    // The 3.f repeats CharacterBase::kStunTime and nothing links the two, so a change to one needs
    // the same change to the other.
    BuildFx(root, ItemID::ice_hit, "Art/Effects/ice_hit", "#e0fbfc", 14, 3.f);
});

} // namespace
