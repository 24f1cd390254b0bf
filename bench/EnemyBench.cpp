#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"

#include "enemies/EnemyBase.h"

#include "framework/DataPersistent.h"
#include "framework/GameEvent.h"
#include "framework/content/ContentPoolable.h"

#include "profile/User.h"

#include "services/FirebaseManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// A battle's bare stage: a first-run profile, the director playing, the registry and the car.
class Stage final {
public:
    Stage() {
        dir = std::filesystem::temp_directory_path() / ("railfort-bench-enemy-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir);
        engine::Debug::SetEcho(false);
        User::Instance().Init();
        GlobalData::gameMode = GameMode::Normal;
        engine::SceneManager::ActiveOrDefault();
        // As in the game, the analytics manager is up: each profile write finds it at once.
        engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        director = engine::GameObject::Create("Battle")->AddComponent<GameManager>();
        director->gameState = GameState::Playing;
        engine::Templates::Build("ContentPoolable");
        engine::Runtime::Step(1.0 / 60.0);
        director->trainManager =
            dynamic_cast<TrainManager*>(Talven::GameCore::ContentPoolable::Emit(ItemID::car_1));
        token = GameEvent::OnEnemyDie.AddListener([this](EnemyBase* e) { director->OnEnemyDie(e); });
        director->totalEnemyInLevel = 1 << 30;
    }
    ~Stage() {
        GameEvent::OnEnemyDie.RemoveListener(token);
        DataPersistent::Flush();
        std::filesystem::remove_all(dir);
    }

    // Walkers spread 8 to 40 units behind the car, as the waves bring them.
    std::vector<EnemyBase*> Spawn(int count) {
        std::vector<EnemyBase*> out;
        for (int i = 0; i < count; ++i) {
            director->SpawnOne(ItemID::enemy_1_1, 0);
            EnemyBase* e = director->listEnemy.back().get();
            e->transform().SetPosition(
                {8.f + static_cast<float>(i % 32), -5.f + static_cast<float>(i % 5), 0.f});
            out.push_back(e);
        }
        return out;
    }

    CleanScene clean;
    std::filesystem::path dir;
    GameManager* director = nullptr;
    engine::Event<EnemyBase*>::Token token{};
};

// A frame of 150 live walkers chasing and striking the car: states, skeletons, sorting orders and
// the physics step of their colliders.
void BM_FrameOf150Enemies(benchmark::State& state) {
    Stage stage;
    stage.Spawn(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i)
        engine::Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        engine::Runtime::Step(1.0 / 60.0);
    state.counters["ns_per_enemy"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 30 deaths in one frame: each death's state change, coin, announcement, the director's list
// removal and its six kill-counter writes, then the frame that hands the profile to its writer.
void BM_BurstOf30Deaths(benchmark::State& state) {
    Stage stage;
    const int burst = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<EnemyBase*> enemies = stage.Spawn(burst);
        engine::Runtime::Step(1.0 / 60.0);
        state.ResumeTiming();
        for (EnemyBase* e : enemies)
            e->TakeDamage(1e9f);
        engine::Runtime::Step(1.0 / 60.0);
        state.PauseTiming();
        for (EnemyBase* e : enemies)
            e->Kill();
        engine::Runtime::Step(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["ns_per_death"] =
        benchmark::Counter(static_cast<double>(burst),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_FrameOf150Enemies)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BurstOf30Deaths)->Arg(30)->Unit(benchmark::kMicrosecond);
