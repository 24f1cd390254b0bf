/*
 * Exercises the static events of GameEvent, mostly through variadic helpers that take events by
 * reference, so one lambda can subscribe to, raise or count the whole hub whatever the argument
 * types are. Because the events are static, a listener stays until it is removed or ClearDelegates
 * runs. The remaining tests look at single events: use after clearing, repeated enabling and call
 * order.
 */
#include "framework/GameEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using namespace engine;

namespace {

template <class... Args> void Listen(engine::Event<Args...>& event) {
    event.AddListener([](Args...) {});
}

template <class... Args> void RaiseWithDefaults(engine::Event<Args...>& event) {
    // Decaying turns a type such as const std::string& into one that can be created from empty
    // braces. These temporaries live until Invoke returns, so reference parameters stay valid
    // during the call.
    event.Invoke(std::decay_t<Args>{}...);
}

template <class... Events> void ListenToAll(Events&... events) {
    (Listen(events), ...);
}

template <class... Events> size_t CountAll(Events&... events) {
    // This fold has no starting value, so it needs at least one event to compile.
    return (events.GetListenerCount() + ...);
}

// Every event of the hub, in declaration order.
template <class F> auto OnEveryEvent(F f) {
    using G = GameEvent;
    // The list is kept by hand: an event added to GameEvent must be added here as well, and the 47
    // in the first test raised, or these tests pass it by.
    return f(G::OnItemChanged, G::ChangeUsingSkin, G::OnPopupChanged, G::OnShowTutUI, G::OnClickTutUI,
             G::RefreshListMap, G::OnSelectBooster, G::OnEnemyDie, G::OnCarRunning, G::OnStopCarRunning,
             G::OnPlayerWin, G::OnPlayerLose, G::OnStartGame, G::OnReviveGame, G::OnViewGun, G::OnUnLockGun,
             G::OnShootingAuto, G::OffShootingAuto, G::StartFightingWithBoss, G::OnShowRevive, G::OnRevive,
             G::OnCloseRevive, G::OnPlayerStun, G::OnUnlockNewSkin, G::OnSelectHero, G::OnSelectSkinOld,
             G::OnEquiepGun, G::OnUpgradeGara, G::OnSetTrueTutVip, G::CollectAll, G::RessetBooster,
             G::OnUnlockTalent, G::OnMoveToPlay, G::OnCarLevelUp, G::OnCarUnlockSlot, G::OnSelectSkin,
             G::OnEquipSkin, G::OnLevelUpChar, G::OnShooting, G::OnEndShooting, G::OnSetupMap,
             G::OnBuyShopAds, G::OnClaimDailyQuest, G::OnResetDailyQuest, G::OnResetWeekQuest,
             G::OnChangeTabShop, G::OnSetMap);
}

// Adds its handler on every enable, the way the game's listeners do.
class Listener final : public Behaviour {
public:
    void OnEnable() override {
        // Removing first keeps the handler single when OnEnable runs twice with no disable
        // between; without this line one Invoke would add 2 to heard.
        GameEvent::OnStartGame.RemoveListener(this, &Listener::Heard);
        GameEvent::OnStartGame.AddListener(this, &Listener::Heard);
    }
    void Heard() { ++heard; }
    int heard = 0;
};

} // namespace

TEST(GameEvent, ClearDelegatesEmptiesAll47Events) {
    OnEveryEvent([](auto&... events) {
        static_assert(sizeof...(events) == 47);
        ListenToAll(events...);
        // One listener per event gives 47, which holds only if no event had a listener when the
        // test began.
        ASSERT_EQ(CountAll(events...), 47u);
        GameEvent::ClearDelegates();
        EXPECT_EQ(CountAll(events...), 0u);
    });
}

TEST(GameEvent, ClearedEventsStayUsable) {
    GameEvent::ClearDelegates();
    std::vector<std::string> texts;
    GameEvent::OnUnlockNewSkin.AddListener([&](const std::string& t) { texts.push_back(t); });
    GameEvent::OnUnlockNewSkin.Invoke("");
    EXPECT_EQ(texts, std::vector<std::string>{""});
}

// Raising an event that nobody hears (or whose only listener has left) calls nothing, logs
// nothing and adds no listener.
TEST(GameEvent, RaisingWithNoHandlerDoesNothing) {
    int heard = 0;
    const auto token = GameEvent::OnPlayerWin.AddListener([&heard] { ++heard; });
    GameEvent::OnPlayerWin.RemoveListener(token);
    engine::Debug::ClearCaptured();
    OnEveryEvent([](auto&... events) {
        (RaiseWithDefaults(events), ...);
        EXPECT_EQ(CountAll(events...), 0u);
    });
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST(GameEvent, ListenerEnabledTwiceHoldsItsHandlerOnce) {
    auto* l = GameObject::Create("Listener")->AddComponent<Listener>();
    // Adding the component to an active object has already enabled it once, so this call is the
    // second enable.
    l->OnEnable();
    GameEvent::OnStartGame.Invoke();
    EXPECT_EQ(l->heard, 1);
    EXPECT_EQ(GameEvent::OnStartGame.GetListenerCount(), 1u);
}

TEST(GameEvent, HandlersRunInTheOrderTheyWereAdded) {
    std::vector<int> order;
    GameEvent::OnPopupChanged.AddListener([&](int n) { order.push_back(n * 10 + 1); });
    GameEvent::OnPopupChanged.AddListener([&](int n) { order.push_back(n * 10 + 2); });
    // With 3 the first handler pushes 31 and the second 32; the reverse order would give 32, 31.
    GameEvent::OnPopupChanged.Invoke(3);
    EXPECT_EQ(order, (std::vector<int>{31, 32}));
}
