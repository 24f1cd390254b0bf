/*
 * Tests the pooled registry from spawn to kill: lookup by id, timed kills, query buckets, events
 * and the reuse of stored copies. Small templates registered at start-up each stand for one
 * situation, and a helper puts them all into a fresh registry. Tests spawn through the static
 * Emit, step the runtime where time matters, and then inspect the static live list, the buckets
 * and the pool's count. Kills are recorded in a shared log, which tests clear before the stretch
 * they want to judge.
 */
#include "framework/content/ContentPoolable.h"

#include "engine/core/Debug.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Mirel_Game::Item;
using Talven::GameCore::ContentPoolable;
using Talven::GameCore::ILiveContent;

namespace {

// Outlives a single test, so a test that reads it must clear it first.
std::vector<std::string> gLog;

// Logs its kill with the object's name, which lets a test count kills and tell copies apart.
class Bullet : public Item {
public:
    void OnKill() override { gLog.push_back("kill " + name()); }
};

void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
        engine::Runtime::Step(1.0 / 60);
}

engine::TemplateRegistration plain("PoolTest.Plain", [](engine::GameObject&) {});
// Shares bullet_1 with the next template; the order in the registry decides which of them an id
// finds.
engine::TemplateRegistration first("PoolTest.First", [](engine::GameObject& root) {
    root.AddComponent<Bullet>()->id = ItemID::bullet_1;
});
engine::TemplateRegistration second("PoolTest.Second", [](engine::GameObject& root) {
    root.AddComponent<Bullet>()->id = ItemID::bullet_1;
});
// Two seconds of live time are 120 steps of 1/60 s, the figure behind the step counts in the timed
// tests.
engine::TemplateRegistration timed("PoolTest.Timed", [](engine::GameObject& root) {
    auto* b = root.AddComponent<Bullet>();
    b->id = ItemID::bullet_2;
    b->autoKill = true;
    b->liveTime = 2.f;
});
// Asks for automatic killing but gives no time, the case in which the copy must stay alive.
engine::TemplateRegistration untimed("PoolTest.Untimed", [](engine::GameObject& root) {
    auto* b = root.AddComponent<Bullet>();
    b->id = ItemID::bullet_3;
    b->autoKill = true;
    b->liveTime = 0.f;
});
// Enters two query buckets at once; the order given here is the order in which their listeners are
// told.
engine::TemplateRegistration enemy("PoolTest.Enemy", [](engine::GameObject& root) {
    auto* b = root.AddComponent<Bullet>();
    b->id = ItemID::enemy_1_1;
    b->isQuery = true;
    b->queryIndexs = {QueryID::Enemy, QueryID::AllEnemy};
});

ContentPoolable& MakeRegistry() {
    // Holds back the registry's waking until the scope closes on return, by which time cItems is
    // full. Without it the registry could initialise over an empty list.
    engine::BuildScope scope;
    auto* registry = engine::GameObject::Create("Content")->AddComponent<ContentPoolable>();
    for (const char* n : {"PoolTest.Plain", "PoolTest.First", "PoolTest.Second", "PoolTest.Timed",
                          "PoolTest.Untimed", "PoolTest.Enemy"})
        registry->cItems.emplace_back(&engine::Templates::Get(n));
    return *registry;
}

} // namespace

TEST(ContentPoolable, EmitByIdTakesTheEarlierTemplateOfAnId) {
    MakeRegistry();
    Item* copy = ContentPoolable::Emit(ItemID::bullet_1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject().name(), "PoolTest.First");
    // original() points to the template itself, which tells the two templates of the same id
    // apart.
    EXPECT_EQ(copy->original(), &engine::Templates::Get("PoolTest.First"));
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_EQ(ILiveContent::all.size(), 1u);
}

TEST(ContentPoolable, UnknownIdSpawnsNothing) {
    MakeRegistry();
    EXPECT_EQ(ContentPoolable::Emit(ItemID::boss_1), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("boss_1", engine::LogType::Error));
    EXPECT_TRUE(ILiveContent::all.empty());
}

TEST(ContentPoolable, AutoKillAfterLiveTimeOnceAndHeldAtTimeScaleZero) {
    MakeRegistry();
    Item* copy = ContentPoolable::Emit(ItemID::bullet_2);
    engine::Ref<engine::GameObject> go(&copy->gameObject());
    gLog.clear();
    engine::Time::timeScale = 0.f;
    // 300 frames would be 5 s, well over the live time, but none of it counts at time scale 0.
    Step(300);
    EXPECT_TRUE(gLog.empty());
    engine::Time::timeScale = 1.f;
    // 115 frames are 1.92 s, just short of the 2 s, and the next 10 bring the total to 2.08 s. The
    // 200 after that would expose a timer that fires again.
    Step(115);
    EXPECT_TRUE(gLog.empty());
    Step(10);
    EXPECT_EQ(gLog, std::vector<std::string>{"kill PoolTest.Timed"});
    EXPECT_TRUE(ILiveContent::all.empty());
    Step(200);
    EXPECT_EQ(gLog.size(), 1u);
}

TEST(ContentPoolable, LiveTimeZeroNeverKills) {
    MakeRegistry();
    ContentPoolable::Emit(ItemID::bullet_3);
    gLog.clear();
    Step(600);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(ILiveContent::all.size(), 1u);
}

TEST(ContentPoolable, KillLeavesBucketsInOrderAndOnlyOnce) {
    MakeRegistry();
    std::vector<std::string> changes;
    ILiveContentPoolable::AddListener(QueryID::Enemy, [&] { changes.push_back("Enemy"); });
    ILiveContentPoolable::AddListener(QueryID::AllEnemy, [&] { changes.push_back("AllEnemy"); });
    Item* copy = ContentPoolable::Emit(ItemID::enemy_1_1);
    EXPECT_EQ(changes, (std::vector<std::string>{"Enemy", "AllEnemy"}));
    EXPECT_EQ(ILiveContentPoolable::GetAll<Bullet>(QueryID::Enemy).size(), 1u);
    // The result is 2 for a single live copy: asking for several buckets joins them without
    // removing repeats.
    EXPECT_EQ(ILiveContentPoolable::GetAll<Bullet>({QueryID::Enemy, QueryID::AllEnemy}).size(), 2u);
    changes.clear();
    gLog.clear();
    copy->Kill();
    // The second Kill must change nothing: one log entry, and one notice for each bucket.
    copy->Kill();
    EXPECT_EQ(changes, (std::vector<std::string>{"Enemy", "AllEnemy"}));
    EXPECT_EQ(gLog.size(), 1u);
    EXPECT_TRUE(ILiveContentPoolable::GetAll<Bullet>(QueryID::Enemy).empty());
    EXPECT_TRUE(ILiveContentPoolable::GetAll<Bullet>(QueryID::AllEnemy).empty());
}

TEST(ContentPoolable, SpawnAndDespawnListenersAddedByCodeHearOnce) {
    MakeRegistry();
    Item* copy = ContentPoolable::Emit(ItemID::bullet_1);
    int despawns = 0, persistent = 0;
    copy->OnDespawnEvent.AddListener([&] { ++despawns; });
    copy->OnDespawnEvent.AddPersistentListener([&] { ++persistent; });
    copy->Kill();
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(persistent, 1);
    // Listeners added by code last until the copy is killed, while persistent ones stay for its
    // next life. That is why one of the two remains.
    EXPECT_EQ(copy->OnDespawnEvent.GetRuntimeListenerCount(), 0u);
    EXPECT_EQ(copy->OnDespawnEvent.GetListenerCount(), 1u);
}

TEST(ContentPoolable, KillEverythingEmptiesListsBucketsAndCodeListeners) {
    MakeRegistry();
    ILiveContentPoolable::AddListener(QueryID::Enemy, [] {});
    int persistent = 0;
    ILiveContentPoolable::OnContentChanged[1].AddPersistentListener([&] { ++persistent; });
    ContentPoolable::Emit(ItemID::enemy_1_1);
    ContentPoolable::Emit(ItemID::enemy_1_1);
    ContentPoolable::Emit(ItemID::bullet_1);
    ILiveContentPoolable::KillEverything();
    EXPECT_TRUE(ILiveContent::all.empty());
    // KillEverything clears the code listeners along with the copies; the persistent listener
    // added above is the one left on its event.
    for (const auto& bucket : ILiveContentPoolable::queryContent)
        EXPECT_TRUE(bucket.empty());
    for (const auto& changed : ILiveContentPoolable::OnContentChanged)
        EXPECT_EQ(changed.GetRuntimeListenerCount(), 0u);
    EXPECT_EQ(ILiveContentPoolable::OnContentChanged[1].GetListenerCount(), 1u);

    // The registry must still work afterwards, and the bucket must hold the new copy alone.
    ContentPoolable::Emit(ItemID::enemy_1_1);
    EXPECT_EQ(ILiveContentPoolable::GetAll<Item>(QueryID::Enemy).size(), 1u);
}

TEST(ContentPoolable, TimedKillIsCancelledByDeactivation) {
    MakeRegistry();
    Item* kept = ContentPoolable::Emit(ItemID::bullet_1);
    Item* killed = ContentPoolable::Emit(ItemID::bullet_1);
    kept->gameObject().setName("kept");
    killed->gameObject().setName("killed");
    kept->WaitToKill(0.5f);
    killed->WaitToKill(0.5f);
    gLog.clear();
    Step(10);
    // 0.5 s is 30 frames. The kept copy is off from frame 10 to 20 and then runs 30 more, so a
    // timer that was merely paused would have fired after 40 active frames. Its absence from the
    // log shows that switching the object off drops the timer for good.
    kept->gameObject().SetActive(false);
    Step(10);
    kept->gameObject().SetActive(true);
    Step(30);
    EXPECT_EQ(gLog, std::vector<std::string>{"kill killed"});
}

TEST(ContentPoolable, KilledCopiesGoBackToThePoolAndAreReused) {
    MakeRegistry();
    Item* first = ContentPoolable::Emit(ItemID::bullet_1);
    engine::GameObject* object = &first->gameObject();
    first->Kill();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(engine::ObjectPool::StoredCount(engine::Templates::Get("PoolTest.First")), 1);
    // A repeated Kill and a frame in between must not disturb the stored copy: the next Emit hands
    // out the very same object, listed once.
    first->Kill();
    engine::Runtime::Step(1.0 / 60);
    Item* again = ContentPoolable::Emit(ItemID::bullet_1);
    EXPECT_EQ(&again->gameObject(), object);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->name(), "PoolTest.First");
    EXPECT_EQ(ILiveContent::all.size(), 1u);
}

TEST(ContentPoolable, TimedCopyIsBackInItsPoolAfterItsLiveTimeAndCodeListenersHearOneSpawn) {
    MakeRegistry();
    int spawnsHeard = 0;
    Item* copy = ContentPoolable::Emit(ItemID::bullet_2);
    // Added after the first spawn, so that one goes unheard. Of the two respawns in the loop the
    // listener hears just one, since code listeners don't carry over from life to life.
    copy->OnSpawnEvent.AddListener([&] { ++spawnsHeard; });
    // 125 frames are 2.08 s, just past the live time of 2 s.
    Step(125);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_EQ(engine::ObjectPool::StoredCount(engine::Templates::Get("PoolTest.Timed")), 1);
    for (int life = 0; life < 2; ++life) {
        EXPECT_EQ(ContentPoolable::Emit(ItemID::bullet_2), copy);
        Step(125);
        EXPECT_FALSE(copy->gameObject().activeSelf());
    }
    EXPECT_EQ(spawnsHeard, 1);
    EXPECT_TRUE(ILiveContent::all.empty());
}

TEST(ContentPoolable, PlainTemplatesAreClonedAndDestroyObjBypassesThePool) {
    MakeRegistry();
    engine::GameObject* clone = ContentPoolable::GetItem("PoolTest.Plain");
    ASSERT_NE(clone, nullptr);
    // GetItem clones outside the pool, so the pool doesn't count the object as spawned.
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(*clone));

    Item* pooled = ContentPoolable::Emit(ItemID::bullet_1);
    engine::Ref<engine::GameObject> go(&pooled->gameObject());
    // Takes the copy off the live list at once, while the object itself is gone after the next
    // step. Nothing returns to the pool, so its count stays 0.
    pooled->DestroyObj();
    EXPECT_TRUE(ILiveContent::all.empty());
    Step();
    EXPECT_FALSE(go);
    EXPECT_EQ(engine::ObjectPool::StoredCount(engine::Templates::Get("PoolTest.First")), 0);
}

TEST(ContentPoolable, AKillThroughAnEarlierSpawnsLifeLeavesTheCopysNewSpawnAlone) {
    MakeRegistry();
    Item* first = ContentPoolable::Emit(ItemID::bullet_1);
    // A life stands for one spawn of a copy and not for the object. The pool hands out the same
    // pointer again, so code that holds on to a copy needs the life to tell an old spawn from a
    // new one.
    engine::PoolLife firstLife = first->life();
    gLog.clear();
    EXPECT_TRUE(ILiveContentPoolable::KillLife(firstLife));
    Item* again = ContentPoolable::Emit(ItemID::bullet_1);
    // The rest proves something only if the pool really reused the copy.
    ASSERT_EQ(again, first);
    engine::PoolLife secondLife = again->life();
    // The old life no longer matches, so the call returns false, logs no kill and leaves the new
    // spawn active.
    EXPECT_FALSE(ILiveContentPoolable::KillLife(firstLife));
    EXPECT_TRUE(again->gameObject().activeInHierarchy());
    EXPECT_EQ(gLog, (std::vector<std::string>{"kill PoolTest.First"}));
    EXPECT_TRUE(ILiveContentPoolable::KillLife(secondLife));
    EXPECT_FALSE(again->gameObject().activeSelf());
}
