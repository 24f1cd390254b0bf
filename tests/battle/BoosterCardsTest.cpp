#include "CarFixture.h"

#include "battle/boosters/BoosterButton.h"
#include "battle/gun/GunItem.h"
#include "battle/states/CarRunningState.h"
#include "battle/states/CarStopState.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/Random.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <set>

using namespace cartest;

namespace {

std::vector<NameBooster> Names(const std::vector<Booster>& cards) {
    std::vector<NameBooster> names;
    for (const Booster& card : cards)
        names.push_back(card.booster);
    return names;
}

bool Repeatable(NameBooster name) {
    return name == NameBooster::PercentDamage10 || name == NameBooster::PercentHealth20 ||
           name == NameBooster::PercentHealth50;
}

// A panel card for that booster, as the panel sets it up.
BoosterButton& Card(NameBooster name, PopupID pop = PopupID::None) {
    auto* card = engine::Templates::Build(BoosterButton::kTemplate).GetComponent<BoosterButton>();
    card->SetUp(*BoosterManager::Card(name), pop, false);
    return *card;
}

} // namespace

// The data holds the 19 records; the panel's draw, the VIP buttons and the extra card use them.
TEST_F(CarTest, TheBoosterDataHoldsEveryCard) {
    EXPECT_EQ(BoosterManager::Cards().size(), 19u);
    for (int n = 0; n < 19; ++n)
        EXPECT_TRUE(BoosterManager::Card(static_cast<NameBooster>(n))) << n;
    EXPECT_GT(boosters->boosters.size(), 3u);
    EXPECT_EQ(Names(boosters->boosterVip), (std::vector{NameBooster::Drone, NameBooster::Plane,
                                                        NameBooster::Shield, NameBooster::Strange}));
    EXPECT_FALSE(boosters->boostersExtra.empty());
}

// Every draw gives two different cards and never one taken earlier in the battle, except the three
// that may be taken again; once only those are left they are still offered, so a long endless
// battle never runs out. A list too short gives what it has.
TEST_F(CarTest, TheDrawOffersTwoDifferentCardsNotTakenBefore) {
    engine::Random::InitState(7);
    const std::vector<Booster> all = boosters->boosters;
    struct Case {
        const char* what;
        std::vector<NameBooster> taken;
    };
    std::vector<NameBooster> everything;
    for (const Booster& card : all)
        everything.push_back(card.booster);
    const std::vector<Case> cases{
        {"nothing taken", {}},
        {"a few taken, one of them again",
         {NameBooster::PercentDamage15, NameBooster::PercentDamage10, NameBooster::Luckier}},
        {"all taken", everything},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boosters->boostersSelected.clear();
        for (NameBooster name : c.taken)
            boosters->boostersSelected.push_back(*BoosterManager::Card(name));
        std::set<NameBooster> seen;
        for (int draw = 0; draw < 300; ++draw) {
            const std::vector<NameBooster> cards = Names(boosters->GetListBoosterRandom());
            ASSERT_EQ(cards.size(), 2u);
            EXPECT_NE(cards[0], cards[1]);
            for (NameBooster name : cards) {
                EXPECT_TRUE(Repeatable(name) || std::ranges::find(c.taken, name) == c.taken.end())
                    << ToString(name);
                seen.insert(name);
            }
        }
        EXPECT_TRUE(seen.contains(NameBooster::PercentDamage10));
        const auto eligible = std::ranges::count_if(all, [&](const Booster& card) {
            return Repeatable(card.booster) || std::ranges::find(c.taken, card.booster) == c.taken.end();
        });
        EXPECT_EQ(static_cast<long>(seen.size()), eligible);
    }
    boosters->boostersSelected.clear();
    boosters->boosters = {*BoosterManager::Card(NameBooster::Healing)};
    EXPECT_EQ(Names(boosters->GetListBoosterRandom()), std::vector{NameBooster::Healing});
    boosters->boosters.clear();
    EXPECT_TRUE(boosters->GetListBoosterRandom().empty());
    boosters->boostersExtra.clear();
    EXPECT_FALSE(boosters->GetBoosterExtraRandom());
}

// What each card does once taken: the effects read from the list stay in it (the gun's fire
// interval follows the speed cards); the car's one-off effects (health, shield, airstrike) are
// applied and their names used up.
TEST_F(CarTest, EachTakenCardActsOnTheCarAndTheGun) {
    struct Case {
        NameBooster name;
        bool staysInForce;
        float health; // of 400, from 100
        float shield;
        float interval; // share of the gun's base interval
    };
    const std::vector<Case> cases{
        {NameBooster::PercentDamage10, true, 100.f, 0.f, 1.f},
        {NameBooster::PercentDamage15, true, 100.f, 0.f, 1.f},
        {NameBooster::PercentSpeed10, true, 100.f, 0.f, 0.9f},
        {NameBooster::PercentSpeed15, true, 100.f, 0.f, 0.85f},
        {NameBooster::PercentSpeed20, true, 100.f, 0.f, 0.8f},
        {NameBooster::PercentHealth20, false, 180.f, 0.f, 1.f},
        {NameBooster::PercentHealth50, false, 300.f, 0.f, 1.f},
        {NameBooster::DuoBullet, true, 100.f, 0.f, 1.f},
        {NameBooster::ConeBullet, true, 100.f, 0.f, 1.f},
        {NameBooster::SeriBullet, true, 100.f, 0.f, 1.f},
        {NameBooster::BulletBounc, true, 100.f, 0.f, 1.f},
        {NameBooster::Shield, false, 100.f, 200.f, 1.f},
        {NameBooster::Plane, false, 100.f, 0.f, 1.f},
        {NameBooster::Strength, true, 100.f, 0.f, 1.f},
        {NameBooster::Wealthier, true, 100.f, 0.f, 1.f},
        {NameBooster::Luckier, true, 100.f, 0.f, 1.f},
        {NameBooster::Healing, true, 100.f, 0.f, 1.f},
    };
    TrainManager& t = Car(400.f);
    t.ChangeState<CarRunningState>();
    t.SpawnGun(false);
    driver.StepFrames(1);
    GunItem* gun = t.playerGun.get();
    ASSERT_NE(gun, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.name)));
        boosters->listBoost.clear();
        boosters->boostersSelected.clear();
        t.health = 100.f;
        t.healthShield = 0.f;
        Card(c.name).OnSelect();
        EXPECT_EQ(boosters->Has(c.name), c.staysInForce);
        ASSERT_EQ(boosters->boostersSelected.size(), 1u);
        EXPECT_EQ(boosters->boostersSelected.front().booster, c.name);
        EXPECT_FLOAT_EQ(t.health, c.health);
        EXPECT_FLOAT_EQ(t.healthShield, c.shield);
        EXPECT_FLOAT_EQ(gun->speedShoot, gun->speedShootBase * c.interval);
        EXPECT_TRUE(director->isSelectBooster);
        director->isSelectBooster = false;
    }
}

// A card taken while the car stands at a rest stop sends it on. A basic card ends the stop; a VIP
// card leaves the driving flag to the car, but the car has left, so the next stop waits for it.
TEST_F(CarTest, ACardTakenAtARestStopSendsTheCarOn) {
    TrainManager& t = Car();
    for (NameBooster name : {NameBooster::PercentSpeed10, NameBooster::Drone}) {
        SCOPED_TRACE(std::string(ToString(name)));
        t.ChangeState<CarStopState>();
        director->isGoingToStation = true;
        ASSERT_TRUE(director->isWaitingForUpgrade);
        Card(name).OnSelect();
        EXPECT_EQ(t.carState, CarState::Running);
        EXPECT_FALSE(director->isWaitingForUpgrade);
        EXPECT_EQ(director->isGoingToStation, name == NameBooster::Drone);
    }
}

// In the first battle's tutorial the VIP buttons and the extra card are free. A free VIP button is
// used up (locked) and moves the tutorial on: step 1 ends it, step 2 goes to 3, step 3 ends it.
TEST_F(CarTest, TutorialCardsAreFreeAndMoveTheTutorialOn) {
    Car();
    struct Case {
        int step;
        NameBooster name;
        int next;
    };
    for (const Case& c :
         {Case{1, NameBooster::Drone, 4}, Case{2, NameBooster::Plane, 3}, Case{3, NameBooster::Shield, 4}}) {
        SCOPED_TRACE(c.step);
        User::Instance().Item(ItemID::TutPlay) = c.step;
        auto* vip = engine::Templates::Build(BoosterButton::kTemplateVip).GetComponent<BoosterButton>();
        vip->SetUp(*BoosterManager::Card(c.name), PopupID::None, false);
        vip->ShowTutVip(c.name);
        EXPECT_TRUE(vip->TamTutVip->activeSelf());
        vip->SelectBoosterVip();
        EXPECT_EQ(boosters->boostersSelected.back().booster, c.name);
        EXPECT_EQ(User::Instance().Item(ItemID::TutPlay), c.next);
        EXPECT_TRUE(vip->lockImage->activeSelf());
        EXPECT_FALSE(vip->btnInter->interactable());
        EXPECT_FALSE(vip->TamTutVip->activeSelf());
    }
    User::Instance().Item(ItemID::TutPlay) = 0;
    BoosterButton& extra = *engine::Templates::Build(BoosterButton::kTemplate).GetComponent<BoosterButton>();
    extra.SetUp(*BoosterManager::Card(NameBooster::Strange), PopupID::None, true);
    EXPECT_TRUE(extra.iconADS->activeSelf());
    extra.Select();
    EXPECT_EQ(boosters->boostersSelected.back().booster, NameBooster::Strange);
}
