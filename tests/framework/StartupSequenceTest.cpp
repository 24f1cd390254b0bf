/*
 * Runs the start scene frame by frame on a fixed clock and a temporary data folder, and checks in
 * which frame each start-up step takes effect. A probe object that outlives scene changes looks at
 * shared state late in the frame and keeps the first frame number of each step; the tests advance
 * the runtime, then read that map. Consent settings are made before the first frame, since the
 * consent request goes out in frame 4. A second, table-driven suite calls the day counters' update
 * directly, without loading a scene.
 */
#include "framework/DataPersistent.h"
#include "framework/Loader.h"
#include "framework/SplashScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/Services.h"
#include "profile/ItemID.h"
#include "profile/User.h"
#include "services/AppOpenAdLauncher.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>

using namespace engine;

namespace {

// Notes, after each frame's routines have run, the first frame in which each step shows.
class StepProbe final : public Behaviour {
public:
    void LateUpdate() override {
        Mark("bar shown, screen awake, profile read", [] {
            return Vardo::Core::Loader::Instance()->objProgress->activeSelf() &&
                   Screen::sleepTimeout == SleepTimeout::NeverSleep &&
                   DataPersistent::ReadDataExist<UserData>(User::UserDataPath) != nullptr;
        });
        // Zero is the count once this first start has been recorded; frame 3 in the expected map
        // means that it reads differently in frames 1 and 2.
        Mark("start counted", [] { return User::Instance().SessionCount() == 0; });
        Mark("ads manager started", [] { return !sdk::Mediation::appKey().empty(); });
        Mark("day counters set", [] { return User::Instance().Item(ItemID::day_of_year) != 0; });
        Mark("GameScene loaded", [] { return SceneManager::GetActiveScene()->name() == "GameScene"; });
    }

    std::map<std::string, int64_t> firstFrame;

private:
    void Mark(const std::string& step, const std::function<bool()>& shows) {
        // The lookup comes first, so a condition is no longer evaluated once it has held, and a
        // step that later turns false again keeps its first frame.
        if (!firstFrame.contains(step) && shows())
            firstFrame[step] = Time::frameCount;
    }
};

class StartupSequence : public ::testing::Test {
protected:
    // The data path and clock are set before the scene can read them, and the probe is kept across
    // loads so that it sees both scenes. No frame is run here: frame 1 belongs to the test.
    void SetUp() override {
        Application::SetPersistentDataPath(dir.path());
        Clock::SetFixed(DateTime(2024, 3, 10, 9, 0, 0));
        GameObject* go = GameObject::Create("Probe");
        DontDestroyOnLoad(*go);
        probe = go->AddComponent<StepProbe>();
        SceneManager::LoadScene("SplashScene");
    }

    void RunUntilGameScene() {
        // The cap is about 66 s of game time, above the slowest expected start of 30 s for consent
        // plus 6 s of waiting. Reaching it fails nothing here, so callers must check the map
        // themselves.
        for (int i = 0; i < 4000 && !probe->firstFrame.contains("GameScene loaded"); ++i)
            Runtime::Step(1.0 / 60.0);
    }

    railfort::testing::TempDataDir dir;
    StepProbe* probe = nullptr;
};

} // namespace

TEST_F(StartupSequence, RunsOneStepAFrame) {
    // A consent the SDK already holds: ads may be requested at the first test.
    sdk::Services::settings().consentAnswer = sdk::ConsentAnswer::NotRequired;
    sdk::Services::settings().consentLatency = {0, 0.0};
    sdk::ConsentInformation::Update({}, nullptr);
    // With zero latency one service step delivers the answer, so consent is settled before the
    // first frame runs.
    sdk::Services::Step();
    ASSERT_TRUE(sdk::ConsentInformation::CanRequestAds());

    RunUntilGameScene();
    // Frame 1 runs the start handler; 6 s of 60 frames end in frame 4 + 360; one more frame, the
    // timers, the calendar, then the day counters and the request; the load lands a frame later.
    const int64_t consent = 4;
    // 4 + 360 = 364, which puts the day counters in frame 367 and GameScene in frame 368.
    const int64_t waitEnded = consent + 360;
    const std::map<std::string, int64_t> expected{
        {"bar shown, screen awake, profile read", 1},
        {"start counted", 3},
        {"ads manager started", consent},
        {"day counters set", waitEnded + 3},
        {"GameScene loaded", waitEnded + 4},
    };
    EXPECT_EQ(probe->firstFrame, expected);
}

TEST_F(StartupSequence, AConsentServiceThatNeverAnswersIsGivenUpAfterItsTimeOut) {
    sdk::Services::settings().consentLatency = {0, 1e9};

    RunUntilGameScene();
    // The request goes out in frame 4; the wait gives up once 30 s of unscaled time have passed.
    const auto giveUp = static_cast<int64_t>(4 + SplashScene::kConsentTimeout * 60);
    // This has to be an assertion: indexing the map below would insert a 0 for a missing step.
    ASSERT_TRUE(probe->firstFrame.contains("ads manager started"));
    // With a 30 s limit the target is frame 4 + 1800 = 1804. One frame of slack allows for
    // rounding when sixtieths of a second are added up.
    EXPECT_NEAR(static_cast<double>(probe->firstFrame["ads manager started"]), static_cast<double>(giveUp),
                1.0);
    EXPECT_TRUE(Debug::Contains("Consent did not answer in time; starting without it", LogType::Warning));
    EXPECT_TRUE(probe->firstFrame.contains("GameScene loaded"));
}

TEST_F(StartupSequence, APlayerTakingLongOverTheConsentFormIsWaitedFor) {
    // In a window the form waits for the player's tap.
    sdk::Services::settings().consentAnswer = sdk::ConsentAnswer::Agree;
    bool formShown = false;
    sdk::Services::overlays.consentFormShown = [&] {
        formShown = true;
    };

    // Three times the time-out, 5400 frames, passes with the form open. The limit covers the
    // service's answer, not the time the player spends reading.
    for (int i = 0; i < static_cast<int>(3 * SplashScene::kConsentTimeout * 60); ++i)
        Runtime::Step(1.0 / 60.0);
    ASSERT_TRUE(formShown);
    EXPECT_TRUE(sdk::ConsentForm::showing());
    EXPECT_FALSE(probe->firstFrame.contains("ads manager started"));

    sdk::ConsentForm::Answer(true);
    RunUntilGameScene();
    EXPECT_TRUE(probe->firstFrame.contains("GameScene loaded"));
    EXPECT_FALSE(Debug::Contains("Consent did not answer in time", LogType::Warning));
    EXPECT_TRUE(sdk::ConsentInformation::CanRequestAds());
}

TEST_F(StartupSequence, RecordsTheSceneAndTheTheme) {
    Runtime::Step(1.0 / 60.0);
    EXPECT_EQ(Vardo::Core::BaseScene::currentSceneName, SceneName::SplashScene);
    EXPECT_EQ(Vardo::Core::BaseScene::theme, Theme::Normal);
    RunUntilGameScene();
    // One frame beyond the load gives GameScene's own scripts a chance to run before the names are
    // read.
    Runtime::Step(1.0 / 60.0);
    EXPECT_EQ(Vardo::Core::BaseScene::currentSceneName, SceneName::GameScene);
    EXPECT_EQ(Vardo::Core::BaseScene::prevSceneName, SceneName::SplashScene);
}

TEST_F(StartupSequence, SoundPlayersLiveForTheRunAndGameSceneHasItsRegistry) {
    Runtime::Step(1.0 / 60.0);
    ASSERT_NE(AudioManager::instance, nullptr);
    // The ID is kept rather than the pointer, since a new object could reuse a freed address and
    // look like the old one.
    const int player = AudioManager::instance->GetInstanceID();
    EXPECT_EQ(Talven::GameCore::Content::main.get(), nullptr);

    RunUntilGameScene();
    Runtime::Step(1.0 / 60.0);
    ASSERT_NE(AudioManager::instance, nullptr);
    EXPECT_EQ(AudioManager::instance->GetInstanceID(), player);
    auto* registry = dynamic_cast<Talven::GameCore::ContentPoolable*>(Talven::GameCore::Content::main.get());
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->gameObject().scene(), SceneManager::GetActiveScene());
    EXPECT_TRUE(registry->IsInitialized());
}

namespace {

// A storedDay of 0 stands for a profile without a recorded day; the test then leaves the counters
// as Init made them.
struct DayCase {
    const char* what;
    int storedDay;
    int storedDaysPlaying;
    DateTime today;
    int expectedDay;
    int expectedDaysPlaying;
};

class DayCounters : public ::testing::TestWithParam<DayCase> {};

} // namespace

TEST_P(DayCounters, FollowTheLocalCalendar) {
    const DayCase& c = GetParam();
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    User& user = User::Instance();
    user.Init();
    if (c.storedDay != 0) {
        user.Item(ItemID::day_of_year) = c.storedDay;
        user.Item(ItemID::days_playing) = c.storedDaysPlaying;
    }
    Clock::SetFixed(c.today);

    // A day is added when the stored day number is set and differs from today's. Inequality
    // matters: over new year 366 becomes 1 and 9 days become 10. 11 March 2025 is day 70, as 10
    // March was in the leap year 2024, so that row stays at 4.
    SplashScene::UpdateDayCounters();

    EXPECT_EQ(user.Item(ItemID::day_of_year), c.expectedDay) << c.what;
    EXPECT_EQ(user.Item(ItemID::days_playing), c.expectedDaysPlaying) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DayCounters,
    ::testing::Values(DayCase{"a new profile", 0, 0, DateTime(2024, 3, 10), 70, 0},
                      DayCase{"the next day", 70, 0, DateTime(2024, 3, 11, 0, 0, 1), 71, 1},
                      DayCase{"later the same day", 70, 4, DateTime(2024, 3, 10, 23, 59, 59), 70, 4},
                      DayCase{"a year later on the same day number", 70, 4, DateTime(2025, 3, 11), 70, 4},
                      DayCase{"over new year", 366, 9, DateTime(2025, 1, 1), 1, 10}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in parameter names, so "over new year" becomes
        // "overnewyear".
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });
