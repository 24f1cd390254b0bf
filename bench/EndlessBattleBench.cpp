#include "battle/GameManager.h"
#include "battle/GlobalData.h"

#include "framework/DataPersistent.h"
#include "framework/popup/PopupManager.h"

#include "profile/User.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Driver.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// One endless battle played for ten minutes of game time the way a player who never gives up does:
// the trial hero declined, the first card of every choice taken, auto-play bought, and the car
// revived for the simulated ad each time it falls. Run it alone in its process (scripts/figures
// does): the peak resident memory it reports is then the battle's own.
void BM_TenMinuteEndlessBattle(benchmark::State& state) {
    CleanScene clean;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("railfort-bench-endless-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    engine::Debug::SetEcho(false);
    engine::Application::SetPersistentDataPath(dir);
    engine::Clock::SetFixed({2026, 3, 10, 9, 0, 0});
    engine::Screen::width = 1920;
    engine::Screen::height = 1080;
    auto backend = engine::Backend::Create(engine::BackendKind::None);
    engine::Driver driver;
    int revives = 0, waves = 0;
    for (auto _ : state) {
        engine::SceneManager::LoadScene(engine::SceneManager::startScene());
        driver.RunSeconds(11);
        User::Instance().Item(ItemID::TutPlay) = 4;
        GlobalData::gameMode = GameMode::Endless;
        engine::SceneManager::LoadScene("GameScene");
        for (int second = 0; second < 600; ++second) {
            driver.RunSeconds(1);
            GameManager* director = GameManager::Instance();
            PopupManager* popups = PopupManager::Instance();
            if (!director || !popups)
                continue;
            if (popups->IsPopupActive(PopupID::PopupTryHero))
                driver.Tap("PopupManager/PopupTryHero/Panel/btnClose");
            else if (popups->IsPopupActive(PopupID::PopupBooster))
                driver.Tap("PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0");
            else if (popups->IsPopupActive(PopupID::PopupRevive))
                revives += static_cast<bool>(driver.Tap("PopupManager/PopupRevive/Panel/revive"));
            else if (director->gameState == GameState::Playing && !director->isAutoPlay)
                driver.Tap("Canvas/PlayingPanelController/btnAutoPlay");
            waves = std::max(waves, static_cast<int>(director->waveOver));
        }
    }
    GameManager* director = GameManager::Instance();
    state.counters["still_playing"] = director && director->gameState == GameState::Playing;
    state.counters["best_wave"] = waves;
    state.counters["revives"] = revives;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    DataPersistent::Flush();
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_TenMinuteEndlessBattle)->Iterations(1)->Unit(benchmark::kSecond);
