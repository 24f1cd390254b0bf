// What a death leaves behind: the gold sparkle of the collection mode, the puff of a downed flyer,
// the blast of a wrecked bike and of a bomb on the car. All are short-lived effects that return
// to their pool by themselves. (The coin that flies to the car is CoinFollower.)
#include "battle/characters/FxItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kCoinSeconds = 0.8f;

// Rises and fades while it lives.
class CoinPop final : public engine::Behaviour {
public:
    void OnEnable() override {
        engine::Transform& t = transform();
        engine::Tween::KillTarget(t);
        t.SetLocalPosition({0.f, 0.f, 0.f});
        engine::Tween::LocalMoveY(t, 1.5f, kCoinSeconds);
    }
};

void Coin(engine::GameObject& root, ItemID id) {
    auto* fx = root.AddComponent<FxItem>();
    fx->id = id;
    fx->autoKill = true;
    fx->liveTime = kCoinSeconds;
    engine::GameObject* look = engine::GameObject::Create("Coin", &root.transform());
    auto* r = look->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get("Art/Effects/coin"));
    r->SetSortingLayerName("Foreground");
    look->AddComponent<CoinPop>();
}

engine::TemplateRegistration gold("FxGoldEnemyDie",
                                  [](engine::GameObject& r) { Coin(r, ItemID::FxGoldEnemyDie); });

// A sprite that swells over its short life, with a burst of sparks.
class Burst final : public engine::Behaviour {
public:
    void OnEnable() override {
        engine::Transform& t = transform();
        engine::Tween::KillTarget(t);
        t.SetLocalScale({0.6f, 0.6f, 1.f});
        engine::Tween::Scale(t, 1.2f, kBurstSeconds);
    }
    static constexpr float kBurstSeconds = 0.6f;
};

void DeathFx(engine::GameObject& root, ItemID id, const char* sprite, const char* sparks) {
    auto* fx = root.AddComponent<FxItem>();
    fx->id = id;
    fx->autoKill = true;
    fx->liveTime = Burst::kBurstSeconds;
    engine::GameObject* look = engine::GameObject::Create("Burst", &root.transform());
    auto* r = look->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    r->SetSortingLayerName("Foreground");
    look->AddComponent<Burst>();
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->SetLoop(false);
    ps->SetPlayOnAwake(true);
    ps->SetBurstCount(10);
    ps->SetStartColor(*engine::Color::FromHex(sparks));
    ps->SetStartLifetime(0.5f);
    ps->SetStartSpeed(3.f);
    ps->SetStartSize(0.2f);
    ps->SetConeAngle(180.f);
    ps->SetSortingLayerName("Foreground");
}

engine::TemplateRegistration puff("smoke_2", [](engine::GameObject& r) {
    DeathFx(r, ItemID::smoke_2, "Art/Enemies/smoke_puff", "#e0fbfc");
});
engine::TemplateRegistration bombBlast("enemy_hit_bazoka_1", [](engine::GameObject& r) {
    DeathFx(r, ItemID::enemy_hit_bazoka_1, "Art/Enemies/blast", "#ee6c4d");
});
engine::TemplateRegistration wreck("smoke_3", [](engine::GameObject& r) {
    DeathFx(r, ItemID::smoke_3, "Art/Enemies/blast", "#f4c542");
});

} // namespace
