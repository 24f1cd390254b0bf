#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/bullets/BulletPlayer.h"
#include "battle/car/TrainManager.h"

#include "enemies/EnemyBase.h"

#include "framework/DataPersistent.h"
#include "framework/content/ContentPoolable.h"
#include "framework/content/ILiveContentPoolable.h"

#include "profile/User.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/PoolLife.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kEnemies = 150;
constexpr int kBullets = 300;
constexpr float kConeAngles[] = {-10.f, -6.f, -2.f, 2.f, 6.f, 10.f};
constexpr double kFrame = 1.0 / 60.0;

// The gun's heaviest fire into a crowd: 150 walkers standing 10 to 50 units ahead of the muzzle
// at every height they walk at, the duo and cone cards (six bullets a volley, one fan) and the
// bounce card, so every hit queries the crowd for the next enemy. The gun tops the air up to 300
// live bullets each frame. Nobody dies: deaths are measured elsewhere.
class Crowd final {
public:
    Crowd() {
        dir = std::filesystem::temp_directory_path() / ("railfort-bench-bullet-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir);
        engine::Debug::SetEcho(false);
        User::Instance().Init();
        engine::Random::InitState(11);
        GlobalData::gameMode = GameMode::Normal;
        engine::SceneManager::ActiveOrDefault();
        engine::GameObject* root = engine::GameObject::Create("Battle");
        director = root->AddComponent<GameManager>();
        director->gameState = GameState::Playing;
        director->totalEnemyInLevel = 1 << 30;
        auto* boosters = root->AddComponent<BoosterManager>();
        boosters->listBoost = {NameBooster::DuoBullet, NameBooster::ConeBullet, NameBooster::BulletBounc};
        engine::Templates::Build("ContentPoolable");
        engine::Runtime::Step(kFrame);
        for (int i = 0; i < kEnemies; ++i) {
            director->SpawnOne(ItemID::enemy_1_1, 0);
            EnemyBase* e = director->listEnemy.back().get();
            e->transform().SetPosition(
                {10.f + static_cast<float>((i * 7) % 40), -4.f + static_cast<float>(i % 9), 0.f});
            e->healthBase = e->health = 1e12f;
        }
        // Past their rise, with their colliders on.
        for (int i = 0; i < 90; ++i)
            engine::Runtime::Step(kFrame);
    }
    ~Crowd() {
        // As a scene's teardown does, so the next run starts with an empty live list.
        ILiveContentPoolable::KillEverything();
        DataPersistent::Flush();
        std::filesystem::remove_all(dir);
    }

    // The gun's part of a frame: six-way volleys from the muzzle until 300 bullets fly. Returns
    // how many bullets it fired.
    int TopUp() {
        std::erase_if(lives, [](const engine::PoolLife& l) { return !l.IsCurrent(); });
        int fired = 0;
        while (static_cast<int>(lives.size()) < kBullets) {
            const float aim = engine::Random::Range(-8.f, 8.f);
            for (float spread : kConeAngles) {
                auto* bullet =
                    dynamic_cast<BulletPlayer*>(Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_1));
                bullet->transform().SetPosition({0.f, 0.f, 0.f});
                bullet->transform().SetEulerAngles({0.f, 0.f, aim - spread});
                bullet->bulletDamageBase = 20.f;
                bullet->AddForce();
                lives.push_back(bullet->life());
                ++fired;
            }
        }
        return fired;
    }

    int Frame() {
        int fired = TopUp();
        engine::Runtime::Step(kFrame);
        return fired;
    }

    void Settle() {
        for (int i = 0; i < 180; ++i)
            Frame();
    }

    CleanScene clean;
    std::filesystem::path dir;
    GameManager* director = nullptr;
    std::vector<engine::PoolLife> lives;
};

// A whole frame: the volleys, the bullets' and enemies' updates, the physics steps with the
// contact handlers (hits, hit effects, bounces and their overlap queries), skeletons, routines.
void BM_BulletFrame(benchmark::State& state) {
    Crowd crowd;
    crowd.Settle();
    long fired = 0;
    for (auto _ : state)
        fired += crowd.Frame();
    state.counters["fired_per_frame"] = static_cast<double>(fired) / static_cast<double>(state.iterations());
    state.counters["live_objects"] = static_cast<double>(Talven::GameCore::ILiveContent::all.size());
}

// One physics step of that battle alone: bodies, pairs, trigger messages and what the handlers
// do (enemy damage, hit effects, bounces). The rest of each frame runs untimed between steps.
void BM_BulletPhysicsStep(benchmark::State& state) {
    Crowd crowd;
    crowd.Settle();
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Frame();
        state.ResumeTiming();
        engine::Physics2D::Simulate(0.02f);
    }
}

} // namespace

BENCHMARK(BM_BulletFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletPhysicsStep)->Unit(benchmark::kMicrosecond);
