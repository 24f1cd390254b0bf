/*
 * Pins down what an event does when its listeners change under it: during a call, by identity, by
 * token, all at once, or through the destruction of a listener's object. The first two tests let
 * listeners write to a shared log, so one vector comparison checks both who was called and in
 * which order.
 */
#include "engine/core/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

struct Listener {
    std::vector<int>* log;
    int id;
    // Listener 1 hearing 7 logs 107, so one number tells who was called and with what value.
    void On(int v) { log->push_back(id * 100 + v); }
};

} // namespace

TEST(Event, ListenersAddedOrRemovedDuringInvokeAreSafe) {
    Event<int> e;
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2}, c{&log, 3};
    e.AddListener(&a, &Listener::On);
    e.AddListener([&](int v) {
        e.RemoveListener(&b, &Listener::On); // removed before its turn: skipped this time
        e.AddListener(&c, &Listener::On);    // added during the call: heard next time
        log.push_back(v);
    });
    e.AddListener(&b, &Listener::On);
    e.Invoke(7);
    EXPECT_EQ(log, (std::vector<int>{107, 7}));
    log.clear();
    // The lambda adds c a second time here, yet 308 appears once, since the new copy has to wait
    // for a later call.
    e.Invoke(8);
    EXPECT_EQ(log, (std::vector<int>{108, 8, 308}));
}

TEST(Event, RemovalByIdentityTakesEveryCopyAndRemoveAllKeepsPersistent) {
    Event<int> e;
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    e.AddListener(&a, &Listener::On);
    e.AddListener(&a, &Listener::On);
    e.AddPersistentListener(&b, &Listener::On);
    auto token = e.AddListener([&](int v) { log.push_back(-v); });
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<int>{101, 101, 201, -1}));
    log.clear();
    e.RemoveListener(&a, &Listener::On);
    e.RemoveListener(token);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{202}));
    e.AddListener(&a, &Listener::On);
    // Drops the listener a added just above but keeps b, which was added as persistent, so only
    // 203 is logged.
    e.RemoveAllListeners();
    log.clear();
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<int>{203}));
}

TEST(Event, ListenerOfADestroyedObjectIsSkipped) {
    struct Target : Behaviour {
        int calls = 0;
        void On() { ++calls; }
    };
    Event<> e;
    auto* go = GameObject::Create("t");
    auto* t = go->AddComponent<Target>();
    e.AddListener(t, &Target::On);
    e.Invoke();
    DestroyImmediate(go);
    e.Invoke(); // would touch freed memory if not skipped
    SUCCEED();
}
