/*
 * Runs the start-up sequence as a coroutine and builds the scene it runs in. The sequence records
 * the theme and scene, starts the loading bar, sets up the profile, audio, consent, ads, schedule
 * and daily rewards in that order, then loads the game scene. The registration at the bottom
 * creates the managers and the loader, which the sequence uses without null checks, so both halves
 * must be changed together.
 */
#include "framework/SplashScene.h"

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Consent.h"
#include "framework/DontDestroy.h"
#include "framework/Loader.h"
#include "framework/audio/AudioAssistant.h"
#include "home/DailyRewardManager.h"
#include "profile/ItemID.h"
#include "profile/User.h"
#include "profile/schedule/TimeSchedule.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdLauncher.h"
#include "services/FirebaseManager.h"

using Vardo::Core::BaseScene;

void SplashScene::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine SplashScene::StartRoutine() {
    // Theme_UI reads both of these statics to choose the objects it shows, so they are set before
    // the first wait.
    BaseScene::theme = _theme;
    currentSceneName = sceneName;
    Vardo::Core::Loader::Instance()->FakeLoading();
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
    User::Instance().Init();
    co_await engine::NextFrame{};

    AudioAssistant::main->Init();
    co_await engine::NextFrame{};

    User& user = User::Instance();
    // The profile was initialised a frame earlier, so this adds one to the count it holds by then.
    user.SessionCount(user.SessionCount() + 1);
    co_await engine::NextFrame{};

    // Ads are initialised only after this wait ends, whether by an answer, by skipConsent or by
    // the timeout.
    co_await WaitForConsent();
    MyGame::AdsManager::Instance()->Init();
    // This wait comes on top of the time spent on consent.
    co_await engine::WaitForSeconds(6.f);
    co_await engine::NextFrame{};

    TimeSchedule::Instance()->Init();
    co_await engine::NextFrame{};

    DailyRewardManager::Instance()->Init();
    co_await engine::NextFrame{};

    UpdateDayCounters();
    Vardo::Core::Loader::Instance()->LoadScene("GameScene");
}

// Polled once a frame, starting in the frame of the request. A consent service that never answers
// would otherwise hold the game on its loading bar for ever; a form on screen is the player
// deciding, not the service hanging, so only the service's own silence counts towards giving up.
engine::Routine SplashScene::WaitForConsent() {
    engine::Ref<AppOpenAdLauncher> launcher(AppOpenAdLauncher::Instance());
    launcher->InitConsent();
    // Unscaled time keeps the timeout running even when the game's time scale is zero.
    double silentSince = engine::Time::unscaledTimeAsDouble;
    while (!launcher->CanRequestAds() && !launcher->skipConsent) {
        if (engine::sdk::ConsentForm::showing()) {
            // Each frame with the form showing restarts the count. If the form closes at 50 s and
            // nothing follows, the wait ends at about 80 s, however long the form was open.
            silentSince = engine::Time::unscaledTimeAsDouble;
        } else if (engine::Time::unscaledTimeAsDouble - silentSince >= kConsentTimeout) {
            engine::Debug::LogWarning("Consent did not answer in time; starting without it");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void SplashScene::UpdateDayCounters() {
    User& user = User::Instance();
    const int today = engine::Clock::Now().DayOfYear();
    const int dayOfYear = user.Item(ItemID::day_of_year);
    // A stored 0 means no day has been recorded yet. A stored 41 with today at 43 adds one day
    // played, not two, since only days with a start count; a second start on the same day changes
    // nothing.
    if (dayOfYear != 0 && dayOfYear != today) {
        user.Item(ItemID::day_of_year) = today;
        user.Item(ItemID::days_playing) += 1;
    } else if (dayOfYear == 0) {
        user.Item(ItemID::day_of_year) = today;
        // The first recorded day counts as zero days played.
        user.Item(ItemID::days_playing) = 0;
    }
}

namespace {

using engine::GameObject;

// Parenting to the given transform ties the new manager's lifetime to the object above it.
template <class T> void AddManager(const char* name, engine::Transform& parent) {
    GameObject::Create(name, &parent)->AddComponent<T>();
}

engine::SceneRegistration scene(
    "SplashScene",
    [](engine::Scene& s) {
        GameObject* root = GameObject::Create("SplashScene");
        auto* controller = root->AddComponent<SplashScene>();
        controller->sceneName = SceneName::SplashScene;
        s.SetController(root);

        GameObject* camera = GameObject::Create("Main Camera");
        camera->setTag("MainCamera");
        controller->GameCamera = camera->AddComponent<engine::Camera>();
        controller->UICamera = controller->GameCamera;

        // The managers the sequence sets up live for the whole run.
        GameObject* managers = GameObject::Create("Managers");
        managers->AddComponent<DontDestroy>();
        engine::Templates::Build("AudioManager", &managers->transform());
        engine::Templates::Build("AudioAssistant", &managers->transform());
        AddManager<FirebaseManager>("FirebaseManager", managers->transform());
        AddManager<AppOpenAdLauncher>("AppOpenAdLauncher", managers->transform());
        AddManager<MyGame::AdsManager>("AdsManager", managers->transform());
        engine::Templates::Build("TimeSchedule", &managers->transform());
        AddManager<DailyRewardManager>("DailyRewardManager", managers->transform());

        // The loader is built outside the managers object because it keeps itself alive across
        // scene loads.
        engine::Templates::Build("Loader");
    },
    true);

} // namespace
