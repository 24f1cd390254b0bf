#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

// What an enemy does on a contact, minus the damage: look at the other side's tag.
class HitCounter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override { hits += other.CompareTag("Bullet") ? 1 : 0; }
    void OnTriggerStay2D(Collider2D& other) override { touching += other.CompareTag("Bullet") ? 1 : 0; }
    int hits = 0;
    int touching = 0;
};

Rigidbody2D& AddBody(GameObject& go, RigidbodyType2D type) {
    auto* body = go.AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    body->SetGravityScale(0.f);
    return *body;
}

// A battle at its busiest: the car at the origin, 150 enemies walking at it from behind over 40
// units, 300 bullets flying through them at 40 units a second. Whatever reaches the far end of
// its run starts over, as the game's pools would kill and spawn it.
struct CrowdedBattle {
    std::vector<Transform*> enemies;
    std::vector<HitCounter*> counters;
    std::vector<Transform*> bullets;

    CrowdedBattle() {
        Random::InitState(7);
        LayerMask::SetLayerName(20, "Bullet");
        auto* car = GameObject::Create("car");
        car->setTag("Player");
        car->setLayer(LayerMask::NameToLayer("Car"));
        car->transform().SetPosition({0.f, 1.5f, 0.f});
        AddBody(*car, RigidbodyType2D::Kinematic);
        car->AddComponent<BoxCollider2D>()->SetSize({6.f, 3.f});
        for (int i = 0; i < 150; ++i) {
            auto* enemy = GameObject::Create("enemy");
            enemy->setTag("Enemy");
            enemy->setLayer(LayerMask::NameToLayer("Enemy"));
            enemy->transform().SetPosition({Random::Range(3.f, 40.f), Random::Range(0.5f, 3.f), 0.f});
            AddBody(*enemy, RigidbodyType2D::Kinematic).SetVelocity({-2.f, 0.f});
            auto* capsule = enemy->AddComponent<CapsuleCollider2D>();
            capsule->SetSize({1.f, 2.f});
            capsule->SetIsTrigger(true);
            counters.push_back(enemy->AddComponent<HitCounter>());
            enemies.push_back(&enemy->transform());
        }
        for (int i = 0; i < 300; ++i) {
            auto* bullet = GameObject::Create("bullet");
            bullet->setTag("Bullet");
            bullet->setLayer(20);
            bullet->transform().SetPosition({Random::Range(2.f, 42.f), Random::Range(0.5f, 3.f), 0.f});
            AddBody(*bullet, RigidbodyType2D::Dynamic).AddForce({40.f, 0.f}, ForceMode2D::Impulse);
            auto* circle = bullet->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.15f);
            circle->SetIsTrigger(true);
            bullets.push_back(&bullet->transform());
        }
    }

    int Touching() const {
        int n = 0;
        for (const HitCounter* c : counters)
            n += c->touching + c->hits;
        return n;
    }

    void StartOver() {
        for (Transform* t : enemies)
            if (Vector3 p = t->position(); p.x < 3.f)
                t->SetPosition({p.x + 37.f, p.y, p.z});
        for (Transform* t : bullets)
            if (Vector3 p = t->position(); p.x > 42.f)
                t->SetPosition({p.x - 40.f, p.y, p.z});
    }
};

// One physics step of the crowded battle, every pair and message included. Arg 1 keeps bullets
// from meeting bullets and enemies from meeting enemies in the layer matrix; arg 0 lets every
// layer meet every other.
void BM_CrowdedPhysicsStep(benchmark::State& state) {
    CrowdedBattle battle;
    if (state.range(0) == 1) {
        Physics2D::IgnoreLayerCollision(20, 20);
        int enemyLayer = LayerMask::NameToLayer("Enemy");
        Physics2D::IgnoreLayerCollision(enemyLayer, enemyLayer);
    }
    for (int i = 0; i < 100; ++i) {
        Physics2D::Simulate(0.02f);
        battle.StartOver();
    }
    int touchingBefore = battle.Touching();
    for (auto _ : state) {
        Physics2D::Simulate(0.02f);
        battle.StartOver();
    }
    state.counters["bullet_contacts_per_step"] =
        static_cast<double>(battle.Touching() - touchingBefore) / static_cast<double>(state.iterations());
    Physics2D::IgnoreLayerCollision(20, 20, false);
}

BENCHMARK(BM_CrowdedPhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
