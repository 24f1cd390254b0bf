#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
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

constexpr int kBulletLayer = 20;

// An enemy's contact handler, minus the damage: a bullet that touches it is killed at once.
class BulletCatcher : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        if (!other.CompareTag("Bullet"))
            return;
        ++hits;
        other.gameObject().SetActive(false);
        killed->push_back(&other.gameObject());
    }
    std::vector<GameObject*>* killed = nullptr;
    int hits = 0;
};

Rigidbody2D& AddBody(GameObject& go, RigidbodyType2D type) {
    auto* body = go.AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    body->SetGravityScale(0.f);
    return *body;
}

// A battle at its busiest: the car at the origin, 150 enemies (a fifth of them flying) walking at
// it from up to 60 units behind, 300 bullets flying into them at 40 units a second. A bullet dies
// on the first enemy it touches or past the far end, and the gun fires it again from the muzzle,
// as the game's pools would; an enemy that reaches the car starts again at the back.
struct CrowdedBattle {
    std::vector<GameObject*> enemies;
    std::vector<GameObject*> bullets;
    std::vector<GameObject*> killed;

    CrowdedBattle() {
        Random::InitState(7);
        LayerMask::SetLayerName(kBulletLayer, "Bullet");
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
            float height = i % 5 == 0 ? Random::Range(3.f, 7.f) : 1.f;
            enemy->transform().SetPosition({Random::Range(8.f, 60.f), height, 0.f});
            AddBody(*enemy, RigidbodyType2D::Kinematic).SetVelocity({-3.f, 0.f});
            auto* capsule = enemy->AddComponent<CapsuleCollider2D>();
            capsule->SetSize({1.f, 2.f});
            capsule->SetIsTrigger(true);
            enemy->AddComponent<BulletCatcher>()->killed = &killed;
            enemies.push_back(enemy);
        }
        for (int i = 0; i < 300; ++i) {
            auto* bullet = GameObject::Create("bullet");
            bullet->setTag("Bullet");
            bullet->setLayer(kBulletLayer);
            AddBody(*bullet, RigidbodyType2D::Dynamic);
            auto* circle = bullet->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.15f);
            circle->SetIsTrigger(true);
            Fire(*bullet, Random::Range(2.f, 60.f));
            bullets.push_back(bullet);
        }
    }

    static void Fire(GameObject& bullet, float x) {
        bullet.transform().SetPosition({x, Random::Range(0.5f, 7.f), 0.f});
        bullet.SetActive(true);
        bullet.GetComponent<Rigidbody2D>()->AddForce({40.f, 0.f}, ForceMode2D::Impulse);
    }

    int Hits() const {
        int n = 0;
        for (const GameObject* e : enemies)
            n += e->GetComponent<BulletCatcher>()->hits;
        return n;
    }

    // What the rest of the game does between steps: the gun fires again, enemies come back.
    void Respawn() {
        // Shots of one step leave the muzzle at different moments, so they spread over a step's flight.
        for (GameObject* bullet : killed)
            Fire(*bullet, Random::Range(2.f, 2.8f));
        killed.clear();
        for (GameObject* bullet : bullets)
            if (bullet->transform().position().x > 62.f)
                Fire(*bullet, Random::Range(2.f, 2.8f));
        for (GameObject* enemy : enemies)
            if (Vector3 p = enemy->transform().position(); p.x < 4.f)
                enemy->transform().SetPosition({p.x + 56.f, p.y, p.z});
    }
};

// One physics step of the crowded battle with its trigger messages and the kills they cause; the
// respawns between steps are not timed.
// Arg 0: every layer meets every other. Arg 1: bullets do not meet bullets nor enemies enemies.
void BM_CrowdedPhysicsStep(benchmark::State& state) {
    CrowdedBattle battle;
    if (state.range(0) == 1) {
        Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        int enemyLayer = LayerMask::NameToLayer("Enemy");
        Physics2D::IgnoreLayerCollision(enemyLayer, enemyLayer);
    }
    // Long enough for the crowd to settle into its steady state.
    for (int i = 0; i < 1000; ++i) {
        Physics2D::Simulate(0.02f);
        battle.Respawn();
    }
    int hitsBefore = battle.Hits();
    for (auto _ : state) {
        Physics2D::Simulate(0.02f);
        state.PauseTiming();
        battle.Respawn();
        state.ResumeTiming();
    }
    state.counters["hits_per_step"] =
        static_cast<double>(battle.Hits() - hitsBefore) / static_cast<double>(state.iterations());
    for (GameObject* go : battle.enemies)
        DestroyImmediate(go);
    for (GameObject* go : battle.bullets)
        DestroyImmediate(go);
    Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer, false);
    int enemyLayer = LayerMask::NameToLayer("Enemy");
    Physics2D::IgnoreLayerCollision(enemyLayer, enemyLayer, false);
}

BENCHMARK(BM_CrowdedPhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
