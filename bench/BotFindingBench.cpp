#include "battle/GameManager.h"
#include "battle/heroes/BotController.h"

#include "enemies/EnemyBase.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The three bots' searches over 150 listed enemies when none qualifies (all of them too far, too
// high or dying), so every search walks the whole list: the worst second of the target rule.
void BM_ThreeBotSearchesOver150Enemies(benchmark::State& state) {
    CleanScene clean;
    engine::Debug::SetEcho(false);
    engine::SceneManager::ActiveOrDefault();
    auto* director = engine::GameObject::Create("Battle")->AddComponent<GameManager>();
    const int enemies = static_cast<int>(state.range(0));
    for (int i = 0; i < enemies; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        // A third far behind, a third flying high, a third dying near the car.
        const int kind = i % 3;
        go->transform().SetPosition(
            {kind == 0 ? 40.f + static_cast<float>(i) : 5.f, kind == 1 ? 9.f : 0.f, 0.f});
        auto* e = go->AddComponent<EnemyBase>();
        e->enemyState = kind == 2 ? EnemyState::Die : EnemyState::FollowCar;
        director->listEnemy.push_back(e);
    }
    director->enemiesCurrentAmount = enemies;
    std::array<BotController*, 3> bots{};
    const std::array<const char*, 3> names{"bot_pistol_1", "bot_ak_1", "bot_bazoka_1"};
    for (size_t i = 0; i < bots.size(); ++i)
        bots[i] = engine::Templates::Build(names[i]).GetComponent<BotController>();
    for (auto _ : state)
        for (BotController* bot : bots)
            benchmark::DoNotOptimize(bot->FindTarget());
    state.counters["ns_per_enemy_checked"] =
        benchmark::Counter(static_cast<double>(enemies) * static_cast<double>(bots.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ThreeBotSearchesOver150Enemies)->Arg(150);
