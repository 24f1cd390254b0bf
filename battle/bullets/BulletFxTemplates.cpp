// The projectiles' effects: hits on enemies, the rocket's and the bomb's blast, the enemy guns'
// muzzle flash, and the puff of a lobbed shot shot down. Each is a short pooled effect that kills
// itself.
#include "battle/characters/FxItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// One row of the effect table. The name is the key the template is registered under, and liveTime
// governs both the sparks and the whole effect.
struct Burst {
    ItemID id;
    const char* name;
    const char* sprite;
    const char* sparkColor;
    int sparks;
    float liveTime;
};

// Needs static storage, because the registered builders keep references to these rows. A new
// effect needs only a new row.
constexpr Burst kBursts[] = {
    {ItemID::enemy_hit_1, "enemy_hit_1", "Art/Bullets/impact", "#f4c542", 6, 0.3f},
    {ItemID::enemy_hit_bazoka, "enemy_hit_bazoka", "Art/Bullets/blast", "#ee6c4d", 18, 0.6f},
    {ItemID::enemy_hit_2, "enemy_hit_2", "Art/Bullets/impact", "#98c1d9", 5, 0.3f},
    {ItemID::enemy_hit_3, "enemy_hit_3", "Art/Bullets/splat", "#5fad56", 8, 0.5f},
    {ItemID::gun_flash_4, "gun_flash_4", "Art/Bullets/muzzle_flash", "#ee6c4d", 3, 0.15f},
    {ItemID::BulletDestroy, "BulletDestroy", "Art/Bullets/shatter", "#9aa5b1", 10, 0.5f},
};

// Runs when a template is built, not at registration. It puts a sprite, a spark burst and the
// FxItem that ends them on the root.
void Build(engine::GameObject& root, const Burst& burst) {
    auto* look = root.AddComponent<engine::SpriteRenderer>();
    look->SetSprite(engine::SpriteLibrary::Get(burst.sprite));
    look->SetSortingLayerName("Foreground");
    auto* sparks = root.AddComponent<engine::ParticleSystem>();
    // Without looping, and with play on awake, the sparks burst once without a call from outside.
    sparks->SetLoop(false);
    sparks->SetPlayOnAwake(true);
    sparks->SetBurstCount(burst.sparks);
    // The result is used without a test, so each colour in the table must be a valid hex string.
    sparks->SetStartColor(*engine::Color::FromHex(burst.sparkColor));
    // The sparks fade before the effect is removed: with a liveTime of 0.5 they last 0.4.
    sparks->SetStartLifetime(burst.liveTime * 0.8f);
    sparks->SetStartSpeed(4.f);
    sparks->SetStartSize(0.12f);
    sparks->SetConeAngle(180.f);
    sparks->SetSortingLayerName("Foreground");
    auto* fx = root.AddComponent<FxItem>();
    fx->id = burst.id;
    fx->autoKill = true;
    fx->liveTime = burst.liveTime;
    // Called last, once id, autoKill and liveTime have their values.
    fx->OnValidate();
}

// The static object below registers all rows during static initialization, so Templates must
// already accept registrations at that point.
struct Registrations {
    Registrations() {
        // The reference is to the table's row, not to a loop copy, so the lambda may keep it after
        // the constructor returns.
        for (const Burst& burst : kBursts)
            engine::Templates::Register(burst.name,
                                        [&burst](engine::GameObject& root) { Build(root, burst); });
    }
} registrations;

} // namespace
