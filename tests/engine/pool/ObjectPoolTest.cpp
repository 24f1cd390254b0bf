#include "engine/pool/ObjectPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Despawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/pool/IPoolable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> gLog;

class PooledThing : public Behaviour, public IPoolable {
public:
    void Awake() override { gLog.push_back(name() + ".Awake"); }
    void OnEnable() override { gLog.push_back(name() + ".OnEnable"); }
    void OnDisable() override { gLog.push_back(name() + ".OnDisable"); }
    void OnSpawn() override { gLog.push_back(name() + ".OnSpawn"); }
    void OnDespawn() override { gLog.push_back(name() + ".OnDespawn"); }
};

TemplateRegistration coin("Coin", [](GameObject& root) {
    root.transform().SetPosition({1.f, 2.f, 0.f});
    root.transform().SetLocalScale({2.f, 2.f, 1.f});
    root.AddComponent<PooledThing>();
    GameObject::Create("spark", &root.transform())->AddComponent<PooledThing>();
});

TemplateRegistration plain("Plain", [](GameObject&) {});

SceneRegistration battle("Battle", [](Scene&) {});

void Frame() {
    Runtime::Step(1.0 / 60.0);
}

} // namespace

TEST(ObjectPool, ReusesACopyAndTellsItsComponentsOfSpawnAndDespawn) {
    const GameObject& original = Templates::Get("Coin");
    GameObject& first = ObjectPool::Spawn(original);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Coin(Clone).Awake", "Coin(Clone).OnEnable", "spark.Awake",
                                              "spark.OnEnable", "Coin(Clone).OnSpawn", "spark.OnSpawn"}));
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(ObjectPool::IsSpawned(first));
    EXPECT_EQ(first.transform().position(), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(first.transform().parent(), nullptr);

    gLog.clear();
    ObjectPool::Despawn(first);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Coin(Clone).OnDespawn", "spark.OnDespawn",
                                              "Coin(Clone).OnDisable", "spark.OnDisable"}));
    EXPECT_FALSE(first.activeInHierarchy());
    EXPECT_FALSE(ObjectPool::IsSpawned(first));
    EXPECT_EQ(ObjectPool::Get().CountStored(original), 1);

    // Reused where asked, scaled as the template is again, and never woken twice.
    first.transform().SetLocalScale({9.f, 9.f, 9.f});
    auto* holder = GameObject::Create("holder");
    gLog.clear();
    GameObject& again =
        ObjectPool::Spawn(original, {5.f, 0.f, 0.f}, Quaternion::identity(), &holder->transform());
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Coin(Clone).OnEnable", "spark.OnEnable", "Coin(Clone).OnSpawn",
                                              "spark.OnSpawn"}));
    EXPECT_EQ(again.transform().parent(), &holder->transform());
    EXPECT_EQ(again.transform().position(), Vector3(5.f, 0.f, 0.f));
    EXPECT_EQ(again.transform().localScale(), Vector3(2.f, 2.f, 1.f));
    EXPECT_EQ(ObjectPool::Get().CountStored(original), 0);

    // A second copy while the first is out.
    GameObject& second = ObjectPool::Spawn(original);
    EXPECT_NE(&second, &first);
}

TEST(ObjectPool, DestroysWhatItDidNotHandOutAndACopyDespawnedTwice) {
    auto* stranger = GameObject::Create("stranger");
    Ref<GameObject> strangerRef(stranger);
    ObjectPool::Despawn(*stranger);
    Frame();
    EXPECT_FALSE(strangerRef);

    const GameObject& original = Templates::Get("Plain");
    GameObject& copy = ObjectPool::Spawn(original);
    Ref<GameObject> copyRef(copy);
    ObjectPool::Despawn(copy);
    ObjectPool::Despawn(copy);
    EXPECT_EQ(ObjectPool::Get().CountStored(original), 0);
    Frame();
    EXPECT_FALSE(copyRef);
    GameObject& fresh = ObjectPool::Spawn(original);
    EXPECT_TRUE(fresh.activeSelf());
    EXPECT_TRUE(ObjectPool::IsSpawned(fresh));
}

TEST(ObjectPool, PreloadedCopiesWaitUnwokenAndDespawnTellsTheEngine) {
    std::vector<const GameObject*> despawned;
    DespawnListener listener([&despawned](GameObject& go) { despawned.push_back(&go); });
    const GameObject& original = Templates::Get("Coin");
    ObjectPool::Get().Preload(original, 3);
    EXPECT_EQ(ObjectPool::Get().CountStored(original), 3);
    EXPECT_TRUE(gLog.empty());
    GameObject& copy = ObjectPool::Spawn(original);
    EXPECT_EQ(gLog.front(), "Coin(Clone).Awake");
    EXPECT_EQ(ObjectPool::Get().CountStored(original), 2);
    ObjectPool::Despawn(copy);
    EXPECT_EQ(despawned, (std::vector<const GameObject*>{&copy}));
}

TEST(ObjectPool, EachSceneHasItsOwnPoolAndItsCopiesGoWithIt) {
    SceneManager::LoadScene("Battle");
    const GameObject& original = Templates::Get("Plain");
    Ref<GameObject> out(ObjectPool::Spawn(original));
    Ref<GameObject> stored(ObjectPool::Spawn(original));
    ObjectPool::Despawn(*stored);
    Ref<ObjectPool> firstPool(ObjectPool::Get());
    SceneManager::LoadScene("Battle");
    Frame();
    EXPECT_FALSE(out);
    EXPECT_FALSE(stored);
    EXPECT_FALSE(firstPool);
    GameObject& fresh = ObjectPool::Spawn(original);
    EXPECT_EQ(fresh.scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(ObjectPool::Get().CountStored(original), 0);
}
