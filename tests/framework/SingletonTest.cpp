/*
 * Checks how Singleton picks its instance when copies wake, sleep or die. A copy that wakes
 * registers itself if none is registered; otherwise the first one stays. With none registered,
 * Instance() searches and keeps what it finds, while HasInstance() only reports the registration
 * and never searches, so the order in which a test calls the two matters.
 */
#include "framework/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Manager final : public Singleton<Manager> {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// A manager's object, created inactive so that nothing of it wakes yet.
Manager* CreateDormant(const char* name) {
    GameObject* go = GameObject::Create(name);
    // Must come before AddComponent: a component added to an active object wakes at once and would
    // register itself.
    go->SetActive(false);
    return go->AddComponent<Manager>();
}

void Frame() {
    Runtime::Step(1.0 / 60.0);
}

} // namespace

TEST(Singleton, NoInstanceGivesNullAndSearchesAgainOnTheNextCall) {
    // Makes sure there is an active scene for the search to go through.
    SceneManager::ActiveOrDefault();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_FALSE(Manager::HasInstance());

    Manager* m = CreateDormant("Manager");
    // The earlier null result was not remembered: the same call searches again and finds the
    // manager, though it is still inactive.
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_TRUE(Manager::HasInstance());
}

TEST(Singleton, InactiveManagerOfTheActiveSceneIsFoundByTheRootSearch) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Holder", &root->transform());
    // Only the child is inactive, so the search has to descend from the active root and include
    // inactive objects.
    child->SetActive(false);
    Manager* m = child->AddComponent<Manager>();

    EXPECT_FALSE(Manager::HasInstance()) << "nothing has woken nor looked it up yet";
    EXPECT_EQ(Manager::Instance(), m);

    // Its own wake later finds itself registered and changes nothing.
    child->SetActive(true);
    EXPECT_EQ(Manager::Instance(), m);
}

TEST(Singleton, InactiveManagerInTheKeepAliveSceneIsNotFound) {
    SceneManager::ActiveOrDefault();
    GameObject* go = GameObject::Create("Kept");
    DontDestroyOnLoad(*go);
    go->SetActive(false);
    go->AddComponent<Manager>();

    // Inactive objects are looked for only under the roots of the active scene, and this one has
    // left it.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(Singleton, FirstCopyToWakeWinsAndTheSecondKeepsRunning) {
    Manager* first = GameObject::Create("First")->AddComponent<Manager>();
    Manager* second = GameObject::Create("Second")->AddComponent<Manager>();

    EXPECT_EQ(Manager::Instance(), first);
    Frame();
    Frame();
    // Two frames give two updates: losing the registration neither disables nor destroys the
    // second copy.
    EXPECT_EQ(second->updates, 2);
    EXPECT_TRUE(second->isActiveAndEnabled());
    EXPECT_EQ(Manager::Instance(), first);
}

TEST(Singleton, WakeOrderNotSceneOrderDecidesTheWinner) {
    Manager* early = CreateDormant("Early");
    Manager* late = GameObject::Create("Late")->AddComponent<Manager>();
    // Early was created first but wakes only here, after Late has registered.
    early->gameObject().SetActive(true);

    EXPECT_EQ(Manager::Instance(), late);
}

TEST(Singleton, DestroyingTheRegisteredCopyHandsOverToTheRemainingOne) {
    Manager* first = GameObject::Create("First")->AddComponent<Manager>();
    Manager* second = GameObject::Create("Second")->AddComponent<Manager>();
    // The active search covers the keep-alive scene too.
    DontDestroyOnLoad(second->gameObject());

    Destroy(&first->gameObject());
    // Destroy takes effect during the frame, so without this step the first copy would still be
    // registered.
    Frame();
    EXPECT_FALSE(Manager::HasInstance());
    // The hand-over happens in this call, not at the destruction: the search finds the second copy
    // and registers it.
    EXPECT_EQ(Manager::Instance(), second);
}

TEST(Singleton, DestroyingAnUnregisteredCopyKeepsTheRegisteredOne) {
    Manager* first = GameObject::Create("First")->AddComponent<Manager>();
    Manager* second = GameObject::Create("Second")->AddComponent<Manager>();

    // No frame is needed here. A dying copy may clear the registration only if it is the
    // registered one, or HasInstance below would be false.
    DestroyImmediate(&second->gameObject());
    EXPECT_TRUE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), first);
}
