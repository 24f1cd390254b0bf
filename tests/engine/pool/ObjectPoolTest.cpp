#include "engine/pool/ObjectPool.h"
#include "engine/pool/IPoolable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> gLog;

class Pooled : public Behaviour, public IPoolable {
public:
    void Awake() override { gLog.push_back("awake"); }
    void OnEnable() override { gLog.push_back("enable"); }
    void OnDisable() override { gLog.push_back("disable"); }
    void OnSpawn() override { gLog.push_back("spawn"); }
    void OnDespawn() override { gLog.push_back("despawn"); }
};

TemplateRegistration shell("PoolTest.Shell", [](GameObject& root) {
    root.AddComponent<Pooled>();
    root.transform().SetLocalPosition({1.f, 2.f, 0.f});
});

} // namespace

TEST(ObjectPool, ReusesADespawnedCopyWithItsNotifications) {
    GameObject& original = Templates::Get("PoolTest.Shell");
    GameObject& first = ObjectPool::Spawn(original);
    EXPECT_EQ(gLog, (std::vector<std::string>{"awake", "enable", "spawn"}));
    EXPECT_TRUE(ObjectPool::IsSpawned(first));

    auto* parent = GameObject::Create("parent");
    first.transform().SetParent(&parent->transform());
    first.transform().SetLocalPosition({9.f, 9.f, 0.f});
    gLog.clear();
    ObjectPool::Despawn(first);
    EXPECT_EQ(gLog, (std::vector<std::string>{"despawn", "disable"}));
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_EQ(ObjectPool::StoredCount(original), 1);

    gLog.clear();
    ObjectPool::Despawn(first);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(ObjectPool::StoredCount(original), 1);

    GameObject& again = ObjectPool::Spawn(original);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(gLog, (std::vector<std::string>{"enable", "spawn"}));
    EXPECT_EQ(again.transform().position().x, 1.f);
    EXPECT_EQ(ObjectPool::StoredCount(original), 0);
    EXPECT_NE(&ObjectPool::Spawn(original), &first);
}

TEST(ObjectPool, DestroysWhatItDidNotSpawnAndSkipsDestroyedCopies) {
    GameObject& original = Templates::Get("PoolTest.Shell");
    Ref<GameObject> stray(GameObject::Create("stray"));
    ObjectPool::Despawn(*stray);
    Runtime::Step(1.0 / 60);
    EXPECT_FALSE(stray);

    GameObject& copy = ObjectPool::Spawn(original);
    ObjectPool::Despawn(copy);
    DestroyImmediate(&copy);
    EXPECT_EQ(ObjectPool::StoredCount(original), 0);
    EXPECT_TRUE(ObjectPool::Spawn(original).activeInHierarchy());
}
