// Only the sanitizer build soaks: the point is half an hour of play with the address and
// undefined-behaviour checks on, any report of which ends the process and fails the case.
#if RAILFORT_SOAK

#include "support/StartedGame.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using railfort::testing::StartedGame;

class Soak : public StartedGame {
protected:
    void StartEndless() {
        GlobalData::gameMode = GameMode::Endless;
        engine::SceneManager::LoadScene("GameScene");
        ++battles;
        over = 0;
        stillFor = 0;
    }

    // What a player does in the battle's pauses: declines the trial hero, takes the first card,
    // buys auto-play, and lets a lost battle end by itself; once its result has shown a while, a
    // new endless battle starts.
    void Play() {
        GameManager* director = GameManager::Instance();
        if (!director)
            return;
        if (IsOpen(PopupID::PopupTryHero))
            driver.Tap("PopupManager/PopupTryHero/Panel/btnClose");
        else if (IsOpen(PopupID::PopupBooster))
            driver.Tap("PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0");
        else if (director->gameState == GameState::Playing && !director->isAutoPlay && ++sinceAsked >= 5) {
            sinceAsked = 0;
            driver.Tap("Canvas/PlayingPanelController/btnAutoPlay");
        }
        if (director->gameState == GameState::Playing && director->isAutoPlay)
            ++autoPlaySeconds;
        waves = std::max(waves, static_cast<int>(director->waveOver));
        // A battle whose waves and enemies have not moved for two minutes is left for a new one.
        const std::string now = Director().substr(0, Director().find(" clock"));
        stillFor = now == last ? stillFor + 1 : 0;
        last = now;
        if (stillFor >= 120 && director->gameState == GameState::Playing) {
            ++stalled;
            StartEndless();
            return;
        }
        if (director->gameState == GameState::Lose || director->gameState == GameState::Win) {
            if (++over >= 40)
                StartEndless();
        }
    }

    std::string Director() const {
        const std::string dump = driver.Dump();
        const size_t at = dump.find("GameManager [");
        return at == std::string::npos ? std::string() : dump.substr(at, dump.find('\n', at) - at);
    }

    std::string last;
    int stillFor = 0;
    int stalled = 0;
    int battles = 0;
    int over = 0;
    int sinceAsked = 0;
    int autoPlaySeconds = 0;
    int waves = 0;
};

} // namespace

// Thirty minutes of game time of endless battles on auto-play, each lost or stalled battle followed
// by a new one, with no sanitizer report.
TEST_F(Soak, HalfAnHourOfEndlessAutoPlay) {
    constexpr int kSeconds = 30 * 60;
    StartEndless();
    for (int second = 0; second < kSeconds; ++second) {
        driver.RunSeconds(1);
        Play();
        if (second % 300 == 299)
            std::cout << "soak at " << second + 1 << " s: " << Director() << "\n";
    }
    std::cout << "soak: " << battles << " endless battles, " << autoPlaySeconds
              << " s on auto-play, best wave " << waves << ", " << stalled << " left stalled\n";
    EXPECT_GT(autoPlaySeconds, kSeconds / 2) << "most of the run is auto-played battle";
}

#endif
