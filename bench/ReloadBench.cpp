#include "battle/GlobalData.h"
#include "profile/User.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Driver.h"
#include "engine/serial/SaveQueue.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The reload from the home face into a campaign battle, as the road into battle does it: the home's
// scene unloaded (its saves flushed), the battle's "GameScene" built, and its first frame. The way
// back home runs outside the timing.
void BM_ReloadHomeToBattle(benchmark::State& state) {
    CleanScene clean;
    engine::Debug::SetEcho(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "railfort-bench-XXXXXX").string();
    const std::filesystem::path folder =
        ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
    engine::Application::SetPersistentDataPath(folder);
    auto backend = engine::Backend::Create(engine::BackendKind::None);
    engine::Driver driver;
    engine::SceneManager::LoadScene(engine::SceneManager::startScene());
    driver.RunSeconds(11);
    User::Instance().Item(ItemID::TutPlay) = 4;
    GlobalData::gameMode = GameMode::Home;
    engine::SceneManager::LoadScene("GameScene");
    driver.RunSeconds(1);
    for (auto _ : state) {
        GlobalData::gameMode = GameMode::Normal;
        engine::SceneManager::LoadScene("GameScene");
        driver.StepFrames(1);
        state.PauseTiming();
        GlobalData::gameMode = GameMode::Home;
        engine::SceneManager::LoadScene("GameScene");
        driver.StepFrames(1);
        state.ResumeTiming();
    }
    engine::serial::SaveQueue::DiscardAll();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace

BENCHMARK(BM_ReloadHomeToBattle)->Unit(benchmark::kMillisecond);
