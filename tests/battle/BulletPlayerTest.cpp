#include "battle/bullets/BulletPlayer.h"
#include "battle/BulletFixture.h"
#include "battle/bullets/BulletBot.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <vector>

namespace {

using bullettest::BulletTest;

class GunBulletTest : public BulletTest {
protected:
    void SetUp() override {
        BulletTest::SetUp();
        engine::Random::InitState(19);
    }

    void Crit(float car, float hero) {
        User::Instance().Car()->crit = car;
        User::Instance().UserPlayerUsing()->crit = hero;
    }

    // The damage of `launches` gun bullets of base 20, each launched and put back.
    std::vector<float> Launch(int launches) {
        std::vector<float> damage;
        for (int i = 0; i < launches; ++i) {
            auto& bullet = Emit<BulletPlayer>(ItemID::bullet_1);
            bullet.bulletDamageBase = 20.f;
            bullet.AddForce();
            damage.push_back(bullet.bulletCurrentDamage);
            bullet.Kill();
        }
        return damage;
    }
};

// Base 20 with crit chances 10 + 5 and the three damage cards: 20 + 2 + 3 + 2, or 40 + 7 on a
// critical roll (1 to 14 of 100).
TEST_F(GunBulletTest, DamageCardsAddToTheCriticalRoll) {
    Crit(10.f, 5.f);
    boosters->listBoost = {NameBooster::PercentDamage10, NameBooster::PercentDamage15, NameBooster::Strength};
    int crits = 0;
    for (float d : Launch(1000)) {
        ASSERT_TRUE(d == 27.f || d == 47.f) << d;
        crits += d == 47.f ? 1 : 0;
    }
    EXPECT_GT(crits, 90);
    EXPECT_LT(crits, 200);
}

// The roll is an integer from 1 to 100 and the chance must be strictly greater.
TEST_F(GunBulletTest, CriticalTestIsStrictlyGreater) {
    struct Case {
        float chance;
        int minCrits;
        int maxCrits;
    };
    for (const Case& c : {Case{1.f, 0, 0}, Case{100.f, 950, 999}, Case{101.f, 1000, 1000}}) {
        Crit(c.chance, 0.f);
        int crits = 0;
        for (float d : Launch(1000))
            crits += d == 40.f ? 1 : 0;
        EXPECT_GE(crits, c.minCrits) << c.chance;
        EXPECT_LE(crits, c.maxCrits) << c.chance;
    }
}

// A pooled bot bullet starts each life with its template's damage: the drone, which sets none,
// never deals what a bot's hero gave the copy in its last life.
TEST_F(GunBulletTest, BotBulletTakesItsDamageAtEveryLaunch) {
    auto hero = std::make_shared<UserBot>();
    hero->damage = 50.f;
    User::Instance().UserBot1Using(hero);
    auto& fromBot = Emit<BulletBot>(ItemID::bullet_bot_1);
    fromBot.SetDamage(TypeBot::Pistol);
    fromBot.AddForce();
    EXPECT_FLOAT_EQ(fromBot.bulletCurrentDamage, 50.f);
    fromBot.Kill();

    auto& fromDrone = Emit<BulletBot>(ItemID::bullet_bot_1);
    ASSERT_EQ(&fromDrone, &fromBot) << "the pool hands the same copy back";
    fromDrone.AddForce();
    EXPECT_FLOAT_EQ(fromDrone.bulletCurrentDamage, 5.f);
    EXPECT_FLOAT_EQ(fromDrone.bulletDamageBase, 5.f);
}

class BounceTest : public BulletTest {
protected:
    void SetUp() override {
        BulletTest::SetUp();
        User::Instance().Car()->crit = 0.f;
        User::Instance().UserPlayerUsing()->crit = 0.f;
    }

    BulletPlayer& Fire(engine::Vector3 at) {
        auto& bullet = Emit<BulletPlayer>(ItemID::bullet_1, at);
        bullet.bulletDamageBase = 20.f;
        bullet.AddForce();
        return bullet;
    }

    engine::Vector2 Heading(const BulletPlayer& b) const { return b.bulletRB->velocity().normalized(); }
};

// Health 30 carries the bullet through three enemies; after each hit it turns to the nearest one
// it has not hit, here up and back rather than on along its line, and it ends on the third.
TEST_F(BounceTest, BouncesThroughThreeEnemiesToTheNearestUnhit) {
    boosters->listBoost = {NameBooster::BulletBounc};
    EnemyBase& first = Target({4.f, 0.f, 0.f});
    EnemyBase& second = Target({7.f, 4.f, 0.f});
    EnemyBase& third = Target({12.f, 0.f, 0.f});
    BulletPlayer& bullet = Fire({0.f, 0.f, 0.f});
    const auto life = bullet.life();
    std::vector<const EnemyBase*> hits;
    auto record = [&] {
        for (const EnemyBase* e : {&first, &second, &third})
            if (e->health < 1000.f && std::ranges::find(hits, e) == hits.end())
                hits.push_back(e);
    };
    for (int i = 0; i < 120 && life.IsCurrent(); ++i) {
        driver.StepFrames(1);
        record();
        if (hits.size() == 1 && life.IsCurrent()) {
            engine::Vector2 toSecond =
                (engine::Vector2(7.f, 4.f) - engine::Vector2(bullet.transform().position()));
            EXPECT_GT(Heading(bullet).x * toSecond.normalized().x +
                          Heading(bullet).y * toSecond.normalized().y,
                      0.99f);
        }
    }
    EXPECT_FALSE(life.IsCurrent());
    EXPECT_EQ(hits, (std::vector<const EnemyBase*>{&first, &second, &third}));
    for (const EnemyBase* e : hits)
        EXPECT_FLOAT_EQ(e->health, 980.f);
}

// The bounce looks at the first five enemies the overlap returns: the nearest unhit one among
// them, not a nearer sixth.
TEST_F(BounceTest, BounceSeesFiveOverlapResults) {
    boosters->listBoost = {NameBooster::BulletBounc};
    Target({3.f, 0.f, 0.f});
    for (float y : {20.f, 16.f, 12.f, 8.f})
        Target({3.f, y, 0.f});
    Target({3.f, -3.f, 0.f});
    BulletPlayer& bullet = Fire({0.f, 0.f, 0.f});
    for (int i = 0; i < 30 && bullet.bouncedColliders.empty(); ++i)
        driver.StepFrames(1);
    ASSERT_EQ(bullet.bouncedColliders.size(), 1u);
    EXPECT_GT(Heading(bullet).y, 0.9f) << "turned to (3, 8), not to the nearer sixth at (3, -3)";
}

// One enemy, the bounce card, nobody to bounce to: the bullet vanishes at that enemy, and the
// enemy takes its hit whichever side of the contact hears it first.
TEST_F(BounceTest, BulletWithNoNextTargetStillHurtsTheEnemy) {
    boosters->listBoost = {NameBooster::BulletBounc};
    for (bool enemyFirst : {true, false}) {
        EnemyBase* enemy = enemyFirst ? &Target({3.f, 0.f, 0.f}) : nullptr;
        BulletPlayer& bullet = Fire({0.f, 0.f, 0.f});
        const auto life = bullet.life();
        if (!enemyFirst)
            enemy = &Target({3.f, 0.f, 0.f});
        for (int i = 0; i < 30 && life.IsCurrent(); ++i)
            driver.StepFrames(1);
        EXPECT_FALSE(life.IsCurrent()) << enemyFirst;
        EXPECT_FLOAT_EQ(enemy->health, 980.f) << enemyFirst;
        enemy->gameObject().SetActive(false);
    }
}

// Without the card the bullet ends on its first enemy.
TEST_F(BounceTest, PlainBulletEndsOnItsFirstEnemy) {
    EnemyBase& near = Target({3.f, 0.f, 0.f});
    EnemyBase& behind = Target({4.f, 0.f, 0.f});
    BulletPlayer& bullet = Fire({0.f, 0.f, 0.f});
    const auto life = bullet.life();
    for (int i = 0; i < 30 && life.IsCurrent(); ++i)
        driver.StepFrames(1);
    EXPECT_FALSE(life.IsCurrent());
    EXPECT_FLOAT_EQ(near.health, 980.f);
    EXPECT_FLOAT_EQ(behind.health, 1000.f);
}

} // namespace
