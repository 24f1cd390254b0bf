/*
 * Checks the object pool by spawning copies of registered templates, despawning them and spawning
 * again. The Pooled behaviour writes each notification to the shared gLog, so a test can compare
 * the exact sequence and tell a newly woken copy from a reused one, which gets no second "awake".
 * StoredCount shows what waits in the pool, Ref shows whether an object still lives, and PoolLife
 * tells one life of a copy from the next. Destruction may be deferred, so some checks come after a
 * Runtime::Step.
 */
#include "engine/pool/ObjectPool.h"
#include "engine/pool/IPoolable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Despawn.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Tests that compare the whole log right after their first spawn count on it being empty when they
// start.
std::vector<std::string> gLog;

class Pooled : public Behaviour, public IPoolable {
public:
    void Awake() override { gLog.push_back("awake"); }
    void OnEnable() override { gLog.push_back("enable"); }
    void OnDisable() override { gLog.push_back("disable"); }
    void OnSpawn() override { gLog.push_back("spawn"); }
    void OnDespawn() override { gLog.push_back("despawn"); }
};

// The template's own position differs from the origin, so a reused copy shows whether it was put
// back there.
TemplateRegistration shell("PoolTest.Shell", [](GameObject& root) {
    root.AddComponent<Pooled>();
    root.transform().SetLocalPosition({1.f, 2.f, 0.f});
});

} // namespace

TEST(ObjectPool, ReusesADespawnedCopyWithItsNotifications) {
    GameObject& original = Templates::Get("PoolTest.Shell");
    GameObject& first = ObjectPool::Spawn(original);
    // The log covers both fetching the template and spawning from it. One "awake" means that the
    // template itself was not woken, and the copy is active before OnSpawn runs.
    EXPECT_EQ(gLog, (std::vector<std::string>{"awake", "enable", "spawn"}));
    EXPECT_TRUE(ObjectPool::IsSpawned(first));

    auto* parent = GameObject::Create("parent");
    // Moves the copy away from its template state, under another parent and to another place, so
    // that the checks below show the pool undoing both.
    first.transform().SetParent(&parent->transform());
    first.transform().SetLocalPosition({9.f, 9.f, 0.f});
    gLog.clear();
    ObjectPool::Despawn(first);
    // OnDespawn comes first, while the copy is still active.
    EXPECT_EQ(gLog, (std::vector<std::string>{"despawn", "disable"}));
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_EQ(ObjectPool::StoredCount(original), 1);

    gLog.clear();
    // A second despawn must do nothing. Stored twice, the same object would be handed to two later
    // spawns.
    ObjectPool::Despawn(first);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(ObjectPool::StoredCount(original), 1);

    GameObject& again = ObjectPool::Spawn(original);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(gLog, (std::vector<std::string>{"enable", "spawn"}));
    // Back at the template's x of 1, not the 9 it was left at.
    EXPECT_EQ(again.transform().position().x, 1.f);
    EXPECT_EQ(ObjectPool::StoredCount(original), 0);
    // The pool is empty and the first copy is out, so this spawn has to build another.
    EXPECT_NE(&ObjectPool::Spawn(original), &first);
}

TEST(ObjectPool, DestroysWhatItDidNotSpawnAndSkipsDestroyedCopies) {
    GameObject& original = Templates::Get("PoolTest.Shell");
    Ref<GameObject> stray(GameObject::Create("stray"));
    ObjectPool::Despawn(*stray);
    // An object from outside the pool is destroyed, and the destruction is checked after a frame.
    Runtime::Step(1.0 / 60);
    EXPECT_FALSE(stray);

    GameObject& copy = ObjectPool::Spawn(original);
    ObjectPool::Despawn(copy);
    // Destroyed behind the pool's back while stored: it must no longer count, and the next spawn
    // must not hand it out.
    DestroyImmediate(&copy);
    EXPECT_EQ(ObjectPool::StoredCount(original), 0);
    EXPECT_TRUE(ObjectPool::Spawn(original).activeInHierarchy());
}

namespace {

// Dies when it is put away, as a copy whose despawn handler ends it for good.
class SelfDestroying : public Behaviour, public IPoolable {
public:
    void OnSpawn() override {}
    // The object is gone when this returns, so the pool has to look again after the handlers
    // before it stores the copy.
    void OnDespawn() override { DestroyImmediate(&gameObject()); }
};

TemplateRegistration grower("PoolTest.Grower", [](GameObject& root) {
    root.transform().SetLocalScale({2.f, 2.f, 1.f});
    root.AddComponent<Pooled>();
    GameObject::Create("spark", &root.transform())->AddComponent<Pooled>();
});

TemplateRegistration fragile("PoolTest.Fragile",
                             [](GameObject& root) { root.AddComponent<SelfDestroying>(); });

SceneRegistration battle("PoolTest.Battle", [](Scene&) {});

} // namespace

TEST(ObjectPool, ReusedCopiesStandWhereAskedAtTheTemplatesScale) {
    GameObject& original = Templates::Get("PoolTest.Grower");
    // The whole copy, child included, is awake and enabled before the first OnSpawn, so a spawn
    // handler can count on the other parts being ready.
    GameObject& copy = ObjectPool::Spawn(original);
    // Every part of the copy hears it, children included.
    EXPECT_EQ(gLog, (std::vector<std::string>{"awake", "enable", "awake", "enable", "spawn", "spawn"}));
    copy.transform().SetLocalScale({9.f, 9.f, 9.f});
    ObjectPool::Despawn(copy);
    auto* holder = GameObject::Create("holder");
    holder->transform().SetPosition({10.f, 0.f, 0.f});
    GameObject& again =
        ObjectPool::Spawn(original, {5.f, 1.f, 0.f}, Quaternion::Euler(0.f, 0.f, 90.f), &holder->transform());
    ASSERT_EQ(&again, &copy);
    EXPECT_EQ(again.transform().parent(), &holder->transform());
    EXPECT_EQ(again.transform().position(), Vector3(5.f, 1.f, 0.f));
    EXPECT_NEAR(again.transform().eulerAngles().z, 90.f, 1e-3f);
    // The scale comes from the template, not from the 9 left by the last life.
    EXPECT_EQ(again.transform().localScale(), Vector3(2.f, 2.f, 1.f));
}

TEST(ObjectPool, PreloadedCopiesWaitUnwokenAndDespawnTellsTheEngine) {
    std::vector<const GameObject*> despawned;
    // The lambda writes into the vector by reference. The vector is declared first, so it outlives
    // the listener.
    DespawnListener listener([&despawned](GameObject& go) { despawned.push_back(&go); });
    GameObject& original = Templates::Get("PoolTest.Shell");
    ObjectPool::Preload(original, 3);
    EXPECT_EQ(ObjectPool::StoredCount(original), 3);
    // Preloading runs no callbacks; "awake" arrives with the first spawn.
    EXPECT_TRUE(gLog.empty());
    GameObject& copy = ObjectPool::Spawn(original);
    EXPECT_EQ(gLog, (std::vector<std::string>{"awake", "enable", "spawn"}));
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_EQ(ObjectPool::StoredCount(original), 2);
    ObjectPool::Despawn(copy);
    EXPECT_EQ(despawned, (std::vector<const GameObject*>{&copy}));
}

TEST(ObjectPool, ACopyEndedByItsOwnDespawnHandlerIsNotStored) {
    GameObject& original = Templates::Get("PoolTest.Fragile");
    Ref<GameObject> copy(ObjectPool::Spawn(original));
    ObjectPool::Despawn(*copy);
    // No frame is needed here, as the handler destroys at once.
    EXPECT_FALSE(copy);
    EXPECT_EQ(ObjectPool::StoredCount(original), 0);
    EXPECT_TRUE(ObjectPool::Spawn(original).activeInHierarchy());
}

TEST(ObjectPool, CopiesGoWithTheirSceneAndTheNextSceneBuildsAfresh) {
    // Makes this scene active first, so that the copies below belong to it and go when it is
    // loaded again. One is left out and one stored, as both kinds must go.
    SceneManager::LoadScene("PoolTest.Battle");
    GameObject& original = Templates::Get("PoolTest.Shell");
    Ref<GameObject> out(ObjectPool::Spawn(original));
    Ref<GameObject> stored(ObjectPool::Spawn(original));
    ObjectPool::Despawn(*stored);
    SceneManager::LoadScene("PoolTest.Battle");
    Runtime::Step(1.0 / 60);
    EXPECT_FALSE(out);
    EXPECT_FALSE(stored);
    EXPECT_EQ(ObjectPool::StoredCount(original), 0);
    GameObject& fresh = ObjectPool::Spawn(original);
    EXPECT_EQ(fresh.scene(), SceneManager::GetActiveScene());
    EXPECT_TRUE(ObjectPool::IsSpawned(fresh));
}

TEST(ObjectPool, AKillThroughTheHandleOfAnEarlierLifeDoesNothing) {
    GameObject& original = Templates::Get("PoolTest.Shell");
    GameObject& copy = ObjectPool::Spawn(original);
    // A PoolLife stands for one spawn of a copy, not for the object, which the pool may hand out
    // again.
    PoolLife first = ObjectPool::LifeOf(copy);
    EXPECT_TRUE(first.IsCurrent());
    EXPECT_TRUE(ObjectPool::Despawn(first));
    // The same copy comes back for a new life; the old handle stays stale.
    GameObject& again = ObjectPool::Spawn(original);
    // Without the same object coming back, the stale handle below would prove nothing.
    ASSERT_EQ(&again, &copy);
    PoolLife second = ObjectPool::LifeOf(again);
    EXPECT_FALSE(first.IsCurrent());
    EXPECT_EQ(first.get(), nullptr);
    // Returns false and leaves the new life running, so a late kill cannot end someone else's
    // copy.
    EXPECT_FALSE(ObjectPool::Despawn(first));
    EXPECT_TRUE(ObjectPool::IsSpawned(again));
    EXPECT_EQ(second.get(), &again);
    EXPECT_TRUE(ObjectPool::Despawn(second));
    EXPECT_FALSE(ObjectPool::IsSpawned(again));
    EXPECT_FALSE(ObjectPool::Despawn(second));
}

TEST(ObjectPool, TheLifeOfAnObjectThePoolDidNotMakeIsTheObjectsOwn) {
    GameObject* loose = GameObject::Create("loose");
    PoolLife life = ObjectPool::LifeOf(*loose);
    EXPECT_TRUE(life.IsCurrent());
    EXPECT_TRUE(ObjectPool::Despawn(life));
    // The life ends at once, while the object itself is checked after the next frame.
    EXPECT_FALSE(life.IsCurrent());
    Runtime::Step(1.0 / 60.0);
    EXPECT_FALSE(life.copy);
    EXPECT_FALSE(ObjectPool::Despawn(life));
}
