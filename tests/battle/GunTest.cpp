/*
 * Checks the car's gun from its spawn to the bullets it fires. Profile values, talents and booster
 * cards go in first, game events make the gun recompute, and the tests then read its interval,
 * damage, flash, animation and barrel angle. Bullets are inspected right after a shot, with no
 * frame stepped in between, so they still stand where they were created. Values the gun takes over
 * when it spawns must be set before Gun() is called.
 */
#include "battle/bullets/BulletPlayer.h"
#include "battle/gun/GunItem.h"

#include "framework/content/ILiveContent.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include "CarFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using cartest::CarTest;

// The car with its gun aboard, both past their first frame.
class GunTest : public CarTest {
protected:
    GunItem& Gun() {
        TrainManager& c = Car();
        c.SpawnGun(false);
        driver.StepFrames(1);
        EXPECT_NE(c.playerGun.get(), nullptr);
        return *c.playerGun;
    }

    // Replaces the whole card list instead of adding to it, so each table row starts without the
    // cards of the row before. The event is what makes the gun read the new list.
    void Cards(std::vector<NameBooster> names) {
        boosters->listBoost = std::move(names);
        GameEvent::OnSelectBooster.Invoke();
    }

    struct Shot {
        engine::Vector3 at;
        float angle; // about z, from the muzzle's
        BulletPlayer* bullet;
    };

    // Fires once and reads where the new copies of the gun's bullet stand and point.
    std::vector<Shot> Fire(GunItem& gun) {
        // New copies are appended to the live list, so every index from this count on belongs to
        // this shot.
        const size_t before = Talven::GameCore::ILiveContent::all.size();
        gun.Shoot();
        // Angles are stored as signed differences from the muzzle: with the muzzle at 0, a bullet
        // at 350 gives -10.
        const float muzzle = gun.muzzleFlash->eulerAngles().z;
        std::vector<Shot> shots;
        const auto& all = Talven::GameCore::ILiveContent::all;
        for (size_t i = before; i < all.size(); ++i)
            if (auto* copy = all[i].get())
                shots.push_back({copy->transform().position(),
                                 engine::Mathf::DeltaAngle(muzzle, copy->transform().eulerAngles().z),
                                 dynamic_cast<BulletPlayer*>(copy)});
        return shots;
    }
};

// The cuts add up and do not compound: 10, 15 and 20 percent leave 1 - 0.45 = 0.55 of the base,
// where multiplying would leave 0.612. A second copy of the same card changes nothing, and an
// unrelated card such as Shield is ignored.
TEST_F(GunTest, TheSpeedCardsShortenTheIntervalEachCountedOnce) {
    GunItem& gun = Gun();
    EXPECT_FLOAT_EQ(gun.speedShoot, gun.speedShootBase);
    using B = NameBooster;
    struct Case {
        std::vector<NameBooster> cards;
        float share;
    } cases[] = {
        {{}, 1.f},
        {{B::PercentSpeed10}, 0.9f},
        {{B::PercentSpeed10, B::PercentSpeed10}, 0.9f},
        {{B::PercentSpeed15, B::Shield}, 0.85f},
        {{B::PercentSpeed20, B::PercentSpeed15}, 0.65f},
        {{B::PercentSpeed10, B::PercentSpeed15, B::PercentSpeed20}, 0.55f},
    };
    for (const Case& c : cases) {
        Cards(c.cards);
        EXPECT_NEAR(gun.speedShoot, gun.speedShootBase * c.share, 1e-5f) << c.share;
    }
}

TEST_F(GunTest, ThePatternsOfTheCards) {
    GunItem& gun = Gun();
    using B = NameBooster;
    struct Case {
        std::vector<NameBooster> cards;
        // One entry per bullet in the order of creation, since the shots are compared by index.
        // With both cards, six bullets share the cone's 20 degrees in five gaps of 4.
        std::vector<float> dy, angles;
    } cases[] = {
        {{B::Shield}, {0.f}, {0.f}},
        {{B::DuoBullet}, {-0.2f, 0.2f}, {0.f, 0.f}},
        {{B::ConeBullet}, {0.f, 0.f, 0.f}, {-10.f, 0.f, 10.f}},
        // One fan from one point, not two rows.
        {{B::ConeBullet, B::DuoBullet}, std::vector<float>(6, 0.f), {-10.f, -6.f, -2.f, 2.f, 6.f, 10.f}},
    };
    for (const Case& c : cases) {
        Cards(c.cards);
        const engine::Vector3 muzzle = gun.muzzleFlash->position();
        const std::vector<Shot> shots = Fire(gun);
        // Must stop the test on a mismatch, because the loop below indexes dy and angles by shot.
        ASSERT_EQ(shots.size(), c.dy.size()) << c.cards.size();
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].at.x, muzzle.x, 1e-4f);
            EXPECT_NEAR(shots[i].at.y, muzzle.y + c.dy[i], 1e-4f);
            EXPECT_NEAR(shots[i].angle, c.angles[i], 1e-3f) << i;
            // Each is the gun's bullet, given the gun's damage and sent off along its own heading.
            BulletPlayer* b = shots[i].bullet;
            ASSERT_NE(b, nullptr);
            EXPECT_FLOAT_EQ(b->bulletDamageBase, gun.gunDamage);
            const engine::Vector2 v = b->bulletRB->velocity();
            // A zero velocity has no heading: atan2(0, 0) gives 0 and could pass for a level shot.
            ASSERT_GT(v.magnitude(), 0.f);
            const float heading = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
            // Compared through DeltaAngle because atan2 returns -10 where the Euler angle may read
            // 350.
            EXPECT_NEAR(engine::Mathf::DeltaAngle(b->transform().eulerAngles().z, heading), 0.f, 0.01f);
        }
    }
    EXPECT_TRUE(gun.gunFlash->activeSelf());
}

TEST_F(GunTest, DamageOfTheCarAndTheHeroWithTheTalents) {
    User::Instance().Car()->damage = 30.f;
    User::Instance().UserPlayerUsing()->damage = 20.f;
    director->damageTalent = 10.f;
    director->percentATKTalent = 50.f;
    GunItem& gun = Gun();
    EXPECT_FLOAT_EQ(gun.gunDamageBase, 50.f);
    // The flat talent joins the base before the percentage applies: (50 + 10) * 1.5 = 90, not 50 *
    // 1.5 + 10 = 85.
    EXPECT_FLOAT_EQ(gun.gunDamage, (50.f + 10.f) * 1.5f);
    // A talent unlocked later counts at once; a car level-up changes the barrel, not the damage.
    director->percentATKTalent = 0.f;
    GameEvent::OnUnlockTalent.Invoke();
    EXPECT_FLOAT_EQ(gun.gunDamage, 60.f);
    User::Instance().Car()->damage = 90.f;
    User::Instance().Car()->gun = ItemID::gun_4;
    GameEvent::OnCarLevelUp.Invoke();
    // Had the level-up read the car's damage again, this would be 90 + 20 + 10 = 120.
    EXPECT_FLOAT_EQ(gun.gunDamage, 60.f);
    EXPECT_EQ(gun.anim->skeleton().skin()->name(), "gun_4");
}

TEST_F(GunTest, AStunnedHeroLeavesTheGunSilent) {
    GunItem& gun = Gun();
    car->isStun = true;
    EXPECT_TRUE(Fire(gun).empty());
    EXPECT_FALSE(gun.gunFlash->activeSelf());
    car->isStun = false;
    EXPECT_EQ(Fire(gun).size(), 1u);
    EXPECT_TRUE(gun.gunFlash->activeSelf());
    EXPECT_EQ(gun.anim->animationState().GetCurrent(0)->animation().name, "shoot");
    // The shot leaves the "shoot" clip on track 0; turning the flash off is what brings "idle"
    // back.
    gun.GunFlashOff();
    EXPECT_EQ(gun.anim->animationState().GetCurrent(0)->animation().name, "idle");
}

TEST_F(GunTest, TheBarrelTurnsTowardTheAimTarget) {
    GunItem& gun = Gun();
    const engine::Vector3 muzzle = gun.muzzleFlash->position();
    // Equal offsets on both axes put the target at 45 degrees. The long distance keeps that
    // direction nearly constant even if the muzzle shifts as the barrel turns.
    gun.posAimTarget->SetPosition(muzzle + engine::Vector3{100.f, 100.f, 0.f});
    driver.StepFrames(2);
    EXPECT_NEAR(gun.muzzleFlash->eulerAngles().z, 45.f, 1.f);
    // Below the barrel's lowest, it stops there.
    gun.posAimTarget->SetPosition(muzzle + engine::Vector3{1.f, -100.f, 0.f});
    driver.StepFrames(2);
    // The target lies at about -89 degrees, but the barrel stops at -45, which Euler angles report
    // as 315.
    EXPECT_NEAR(gun.muzzleFlash->eulerAngles().z, 360.f - 45.f, 1.f);
}

} // namespace
