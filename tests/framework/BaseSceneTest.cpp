/*
 * Checks what a game scene sets on start and the order of its teardown: event handlers are cleared
 * first, and only then do the reset event, the kills of pooled copies and the disabling of objects
 * run. Listener and Shell raise an event while they go away and record what they hear in a shared
 * list, so a handler that outlived the clearing would show up there. ReloadGameScene triggers the
 * teardown by loading the same scene again.
 */
#include "framework/BaseScene.h"
#include "framework/DontDestroy.h"
#include "framework/GameEvent.h"
#include "framework/GameScene.h"
#include "framework/content/ContentPoolable.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using Vardo::Core::BaseScene;

namespace {

// Shared by the tests and kept in call order. A test that compares it exactly needs it empty at
// its start.
std::vector<std::string> gHeard;

// Listens the way the game's components do, and raises an event of its own when it goes away.
class Listener final : public Behaviour {
public:
    void OnEnable() override {
        // Removing first keeps a single registration when the object is enabled again.
        GameEvent::OnPlayerWin.RemoveListener(this, &Listener::OnPlayerWin);
        GameEvent::OnPlayerWin.AddListener(this, &Listener::OnPlayerWin);
    }
    // Raises the event without removing its own handler, so a handler still attached during
    // teardown would add a name to gHeard.
    void OnDisable() override { GameEvent::OnPlayerWin.Invoke(); }
    void OnPlayerWin() { gHeard.push_back(name()); }
};

// A pooled copy that reports its kill on the bus.
class Shell final : public Mirel_Game::Item {
public:
    void OnKill() override {
        gHeard.push_back("killed");
        GameEvent::OnPlayerWin.Invoke();
    }
};

TemplateRegistration shell("BaseSceneTest.Shell",
                           [](GameObject& root) { root.AddComponent<Shell>()->id = ItemID::bullet_1; });

void Frame() {
    Runtime::Step(1.0 / 60.0);
}

void ReloadGameScene() {
    auto op = SceneManager::LoadSceneAsync("GameScene");
    // The load advances with the frames, so they must be stepped until it reports that it is done.
    while (!op->isDone)
        Frame();
}

} // namespace

TEST(BaseScene, StartSetsFrameRateSceneNameAndTimeScale) {
    // Starts from values the scene must change, so the checks cannot pass on leftovers.
    Time::timeScale = 0.f;
    BaseScene::currentSceneName = SceneName::SplashScene;
    SceneManager::LoadScene("GameScene");
    Frame();
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(BaseScene::currentSceneName, SceneName::GameScene);
    EXPECT_EQ(Time::timeScale, 1.f);
}

TEST(BaseScene, LeavingGameSceneLeavesNoHandlerBehind) {
    SceneManager::LoadScene("GameScene");
    GameObject::Create("InScene")->AddComponent<Listener>();
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<DontDestroy>();
    kept->AddComponent<Listener>();
    GameScene::main()->Reset.AddListener([] { GameEvent::OnPlayerWin.Invoke(); });
    Frame();
    GameEvent::OnPlayerWin.Invoke();
    ASSERT_EQ(gHeard, (std::vector<std::string>{"InScene", "Kept"}));
    // Drops the names from the call above, so whatever is heard next comes from the reload.
    gHeard.clear();

    ReloadGameScene();

    // Neither the reset handlers nor the disabling objects reached anybody during the teardown.
    EXPECT_TRUE(gHeard.empty());
    // Kept outlives the reload, but it is not enabled anew and so does not register again.
    GameEvent::OnPlayerWin.Invoke();
    EXPECT_TRUE(gHeard.empty()) << "the surviving object must add its handler again";
    EXPECT_EQ(GameEvent::OnPlayerWin.GetListenerCount(), 0u);
}

TEST(BaseScene, TeardownRaisesResetAfterClearingHandlers) {
    SceneManager::LoadScene("GameScene");
    std::vector<size_t> listenersAtReset;
    // One handler is added so that a count of zero at reset proves the clearing.
    GameEvent::OnStartGame.AddListener([] {});
    GameScene::main()->Reset.AddListener(
        [&] { listenersAtReset.push_back(GameEvent::OnStartGame.GetListenerCount()); });

    ReloadGameScene();

    // A single zero also shows that reset was raised exactly once.
    EXPECT_EQ(listenersAtReset, std::vector<size_t>{0});
}

TEST(BaseScene, GameSceneMainFollowsTheRegisteredController) {
    SceneManager::LoadScene("GameScene");
    GameScene* first = GameScene::main();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, BaseScene::Instance());
    // The id is copied now because the reload destroys the first controller, after which its
    // pointer must not be used.
    int firstId = first->GetInstanceID();

    ReloadGameScene();
    GameScene* second = GameScene::main();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(second, BaseScene::Instance());
}

TEST(BaseScene, LeavingGameSceneKillsEveryLivePooledCopyAfterTheHandlersAreGone) {
    SceneManager::LoadScene("GameScene");
    {
        BuildScope scope;
        GameObject* registry = GameObject::Create("Content");
        registry->AddComponent<DontDestroy>();
        // The pool entry is added before the scope closes, and the scope closes before the first
        // frame and the Emit calls.
        registry->AddComponent<Talven::GameCore::ContentPoolable>()->cItems.emplace_back(
            &Templates::Get("BaseSceneTest.Shell"));
    }
    GameObject::Create("InScene")->AddComponent<Listener>();
    Frame();
    Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_1);
    Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_1);
    ASSERT_EQ(Talven::GameCore::ILiveContent::all.size(), 2u);

    ReloadGameScene();

    // One kill for each of the two copies and no "InScene" between them: the win event raised by
    // OnKill found no handler left.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"killed", "killed"}));
    EXPECT_TRUE(Talven::GameCore::ILiveContent::all.empty());
}
