/*
 * Checks how scenes are loaded and replaced, and how objects are found by path or type. BuildLevel
 * makes a small scene under the name "Level" whose Loggers record waking and teardown in gLog, and
 * a reload is judged by that order. Asynchronous loads are followed through their operation object
 * frame by frame, and the lookups run against objects added to the loaded scene.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> gLog;

struct Logger : Behaviour {
    void Awake() override { gLog.push_back(name() + ".Awake"); }
    void OnDisable() override { gLog.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(name() + ".OnDestroy"); }
};

void BuildLevel(Scene& scene) {
    GameObject::Create("first")->AddComponent<Logger>();
    // Created second but named as the controller, so its being torn down first cannot come from
    // creation order.
    auto* controller = GameObject::Create("controller");
    controller->AddComponent<Logger>();
    scene.SetController(controller);
}

SceneRegistration level("Level", BuildLevel);

void Frame() {
    Runtime::Step(1.0 / 60.0);
}

} // namespace

TEST(SceneLoad, ReloadTearsDownTheOldSceneControllerFirstBeforeAnythingNewWakes) {
    SceneManager::LoadScene("Level");
    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Logger>();
    // Its Logger would add entries if the reload touched it, so their absence below shows that it
    // was left alone.
    DontDestroyOnLoad(*keeper);
    gLog.clear();

    auto op = SceneManager::LoadSceneAsync("Level");
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(gLog.empty()) << "the load completes in a later frame";
    Frame();
    EXPECT_TRUE(op->isDone);
    // The old scene is disabled as a whole, then destroyed as a whole, and only then does the new
    // one wake, in creation order.
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"controller.OnDisable", "first.OnDisable", "controller.OnDestroy",
                                        "first.OnDestroy", "first.Awake", "controller.Awake"}));
    EXPECT_NE(FindByPath("keeper"), nullptr) << "objects marked to survive loads stay";
}

TEST(SceneLoad, HeldActivationStopsAtNinetyPercent) {
    SceneManager::LoadScene("Level");
    auto op = SceneManager::LoadSceneAsync("Level");
    // Set before the first frame, which could otherwise finish the load. Progress then holds at
    // 0.9 until the flag is raised, and one more frame completes it.
    op->allowSceneActivation = false;
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone);
}

TEST(SceneLoad, FindByPathNamesSceneRootsAndUniqueNames) {
    SceneManager::LoadScene("Level");
    auto* canvas = GameObject::Create("Canvas");
    auto* popup = GameObject::Create("PopupShop", &canvas->transform());
    auto* close = GameObject::Create("btnClose", &popup->transform());
    std::string error;
    // The three forms name the same object: from the scene's name down, from a root object down,
    // and by a name that occurs once.
    EXPECT_EQ(FindByPath("Level/Canvas/PopupShop/btnClose"), close);
    EXPECT_EQ(FindByPath("Canvas/PopupShop/btnClose"), close);
    EXPECT_EQ(FindByPath("btnClose"), close);
    // Hiding the parent is enough to make the button count as inactive, and the error says so
    // instead of reporting it as not found.
    popup->SetActive(false);
    EXPECT_EQ(FindByPath("btnClose", &error), nullptr);
    EXPECT_EQ(error, "'btnClose' is inactive");
    EXPECT_EQ(FindByPath("Canvas/Nothing", &error), nullptr);
    EXPECT_EQ(error, "no object matches 'Canvas/Nothing'");
}

TEST(SceneLoad, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    SceneManager::LoadScene("Level");
    auto* hidden = GameObject::Create("hidden");
    // Local to this test, so the only possible results are m and null.
    struct Marker : Behaviour {};
    auto* m = hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(true), m);
}
