// What the bosses throw and leave behind: the door's fireball and its burst, the dragon's bite
// flash on the car and the ring of its healing power-up.
#include "enemies/bosses/BossDoorFireBall.h"

#include "battle/characters/FxItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {

using engine::GameObject;

// A positive rate makes a looping stream, while a rate of zero turns the loop off and leaves a
// single burst. The bursts pass a count of 14 with rate 0; the ball and the healing ring pass a
// count of 0 with rates 30 and 24.
engine::ParticleSystem& Sparks(GameObject& go, const char* color, int burst, float rate, float speed,
                               float size) {
    auto* ps = go.AddComponent<engine::ParticleSystem>();
    ps->SetLoop(rate > 0.f);
    ps->SetPlayOnAwake(true);
    ps->SetBurstCount(burst);
    ps->SetRateOverTime(rate);
    // The parsed colour is dereferenced unchecked, so callers must pass a string FromHex can
    // parse.
    ps->SetStartColor(*engine::Color::FromHex(color));
    ps->SetStartLifetime(0.4f);
    ps->SetStartSpeed(speed);
    ps->SetStartSize(size);
    ps->SetConeAngle(180.f);
    ps->SetSortingLayerName("Foreground");
    return *ps;
}

// The order ranks pictures inside the Foreground layer: 13 for the ball, 14 for the bursts and the
// ring.
engine::SpriteRenderer& Look(GameObject& go, const char* sprite, int order) {
    auto* r = go.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    r->SetSortingLayerName("Foreground");
    r->SetSortingOrder(order);
    return *r;
}

// Swells from a start scale to an end scale over its life.
class Swell final : public engine::Behaviour {
public:
    float from = 0.5f;
    float to = 1.2f;
    float seconds = 0.5f;
    // Runs at each enabling, so a reused copy swells afresh. The leftover tween goes first, or it
    // would keep changing the scale beside the new one.
    void OnEnable() override {
        engine::Transform& t = transform();
        engine::Tween::KillTarget(t);
        t.SetLocalScale({from, from, 1.f});
        engine::Tween::Scale(t, to, seconds);
    }
};

// A one-shot effect whose life equals its swell: the door burst gets 0.5 seconds for both while
// its picture grows from 0.6 to 1.6. The sparks live 0.4 seconds, so they fit into either burst's
// life.
void Burst(GameObject& root, ItemID id, const char* sprite, const char* sparks, float seconds, float from,
           float to) {
    auto* fx = root.AddComponent<FxItem>();
    fx->id = id;
    fx->autoKill = true;
    fx->liveTime = seconds;
    // The picture sits on a child so that the swell scales it alone and leaves the root, with its
    // sparks, at its own size.
    GameObject* look = GameObject::Create("Look", &root.transform());
    Look(*look, sprite, 14);
    auto* swell = look->AddComponent<Swell>();
    swell->from = from;
    swell->to = to;
    swell->seconds = seconds;
    Sparks(root, sparks, 14, 0.f, 4.f, 0.22f);
}

// Building this object during static initialization ties the name to the function that furnishes
// the root, so nothing has to call it by hand.
engine::TemplateRegistration fireBall("fireBallBossDoor", [](GameObject& root) {
    root.setLayer(engine::LayerMask::NameToLayer("EnemyBullet"));
    auto* ball = root.AddComponent<BossDoorFireBall>();
    ball->id = ItemID::fireBallBossDoor;
    ball->autoKill = true;
    ball->liveTime = 3.f;
    GameObject* look = GameObject::Create("Look", &root.transform());
    Look(*look, "Art/Bosses/fireball", 13);
    // Embers trail the ball.
    Sparks(root, "#f4c542", 0, 30.f, 0.8f, 0.16f);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // A dynamic body with weak gravity makes the ball sink along its flight instead of keeping a
    // straight line.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(0.3f);
    ball->rigidbody2D = body;
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    // A trigger reports what it overlaps without pushing it, so the ball cannot shove the car.
    circle->SetIsTrigger(true);
    circle->SetRadius(0.35f);
});

engine::TemplateRegistration fireBallBurst("fxFireBallDoorExplosion", [](GameObject& root) {
    Burst(root, ItemID::fxFireBallDoorExplosion, "Art/Bosses/explosion", "#f4c542", 0.5f, 0.6f, 1.6f);
});

engine::TemplateRegistration bite("dragonHitCar", [](GameObject& root) {
    Burst(root, ItemID::dragonHitCar, "Art/Bosses/bite", "#ffffff", 0.4f, 0.8f, 1.4f);
});

// Unlike the bursts, this sets no autoKill and no live time, and its sparks loop. The ring grows
// once, from 0.3 to 0.8 in a second, and then keeps that size.
engine::TemplateRegistration healing("fxBossHealing", [](GameObject& root) {
    auto* fx = root.AddComponent<FxItem>();
    fx->id = ItemID::fxBossHealing;
    GameObject* look = GameObject::Create("Look", &root.transform());
    Look(*look, "Art/Bosses/heal_ring", 14);
    auto* swell = look->AddComponent<Swell>();
    swell->from = 0.3f;
    swell->to = 0.8f;
    swell->seconds = 1.f;
    Sparks(root, "#5fad56", 0, 24.f, 1.f, 0.05f);
});

} // namespace
