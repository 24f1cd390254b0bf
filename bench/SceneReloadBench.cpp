#include "CleanScene.h"

#include "battle/GlobalData.h"
#include "framework/DataPersistent.h"
#include "profile/User.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Driver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A player past the first battle, in a data folder of its own, removed at the end.
class ReturningPlayer {
public:
    ReturningPlayer() {
        std::string pattern = (std::filesystem::temp_directory_path() / "railfort-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern)
                                          : std::filesystem::temp_directory_path();
        engine::Application::SetPersistentDataPath(path_);
        engine::Debug::SetEcho(false);
        engine::Clock::SetFixed({2026, 3, 10, 9, 0, 0});
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        User::Instance().Init();
        User::Instance().Item(ItemID::TutPlay) = 4;
        DataPersistent::Flush();
    }
    ~ReturningPlayer() {
        DataPersistent::Flush();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

// One reload of "GameScene" into `mode` and its first frame: the teardown of the old face, the
// build of the new one and the mode's start. The waits the game designs around it (the lift, the
// loader's fades, the set-up's pauses) are not part of it.
void Reload(engine::Driver& driver, GameMode mode) {
    GlobalData::gameMode = mode;
    engine::SceneManager::LoadScene("GameScene");
    driver.RunUntil([] { return false; }, 1);
}

// From the home face into a campaign battle and back, each way once per iteration.
void BM_ReloadHomeToBattleAndBack(benchmark::State& state) {
    CleanScene clean;
    ReturningPlayer player;
    auto backend = engine::Backend::Create(engine::BackendKind::None);
    engine::Driver driver;
    Reload(driver, GameMode::Home);
    for (auto _ : state) {
        Reload(driver, GameMode::Normal);
        Reload(driver, GameMode::Home);
    }
    state.counters["reloads"] = benchmark::Counter(2.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReloadHomeToBattleAndBack)->Unit(benchmark::kMillisecond);

} // namespace
