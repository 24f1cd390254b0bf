// The gold sparkle a death leaves in the collection mode: a short-lived effect that returns to its
// pool by itself. (The coin that flies to the car is CoinFollower.)
#include "battle/characters/FxItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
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

} // namespace
