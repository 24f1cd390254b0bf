/*
 * Works out the damage of the player's bullet at launch and lets it jump from enemy to enemy while
 * BulletBounc is in force. AddForce must run after OnEnable and after the launcher has set the
 * base damage, since it derives damage and health from both. On contact the enemy's handler takes
 * the health through BulletHit, while OnTriggerEnter2D only chooses where the bullet goes next.
 */
#include "battle/bullets/BulletPlayer.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/car/TrainManager.h"

#include "profile/User.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RightAxis.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace {

// A start value for the nearest search, meant to exceed real distances.
constexpr float kNoTarget = 1000000.f;
// Below this length a direction is not computed, which avoids dividing by zero.
constexpr float kSameSpot = 0.00001f;

bool HasBooster(NameBooster name) {
    const BoosterManager* boosters = BoosterManager::instance.get();
    return boosters && boosters->Has(name);
}

// Adds the crit of the car and of the hero in use; a missing one counts as 0.
float CritChance() {
    User& user = User::Instance();
    float chance = 0.f;
    if (const auto& car = user.Car())
        chance += car->crit;
    if (const auto& hero = user.UserPlayerUsing())
        chance += hero->crit;
    return chance;
}

} // namespace

void BulletPlayer::OnEnable() {
    BulletBase::OnEnable();
    // Enough for one hit, so the first one ends the bullet unless AddForce raises the health for
    // bouncing.
    bulletHealth = kHitCost;
    bounceColliders = {};
    nearestCollider = nullptr;
    bounceCollider = nullptr;
    // A pooled bullet would otherwise refuse targets it met in its previous life.
    bouncedColliders.clear();
    ending_ = false;
}

void BulletPlayer::AddForce() {
    bulletCurrentDamage = bulletDamageBase;
    // Rolled before the boosters, so their bonus is not doubled: a base of 5 with a critical hit
    // and one PercentDamage10 gives 10 + 0.5 = 10.5.
    if (CritChance() > static_cast<float>(engine::Random::Range(1, 101)))
        bulletCurrentDamage *= 2.f;
    Push(bulletSpeed);
    const BoosterManager* boosters = BoosterManager::instance.get();
    if (!boosters)
        return;
    // Repeated names add up, each from the base damage: two PercentDamage15 on a base of 10 add 3.
    for (NameBooster name : boosters->listBoost) {
        switch (name) {
        case NameBooster::PercentDamage10:
        case NameBooster::Strength:
            bulletCurrentDamage += 0.1f * bulletDamageBase;
            break;
        case NameBooster::PercentDamage15:
            bulletCurrentDamage += 0.15f * bulletDamageBase;
            break;
        case NameBooster::BulletBounc:
            // Assigned rather than added, so a second BulletBounc brings no more hits.
            bulletHealth = bulletHealthBase;
            break;
        default:
            break;
        }
    }
    // In this mode the bullet becomes a child of the car and is carried along by it.
    if (GlobalData::gameMode == GameMode::CollectFuel && GameManager::HasInstance())
        if (TrainManager* car = GameManager::Instance()->trainManager.get())
            transform().SetParent(&car->transform());
}

void BulletPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    // ending_ stops further bounces while the removal is pending, and isAlive covers a bullet
    // whose health ran out on this same contact.
    if (ending_ || !isAlive() || !HasBooster(NameBooster::BulletBounc) || !other.CompareTag("Enemy"))
        return;
    // Recorded before the search, or the nearest target would be the enemy just hit.
    bouncedColliders.emplace_back(&other);
    Bounce();
}

bool BulletPlayer::Bounced(const engine::Collider2D& c) const {
    return std::ranges::any_of(bouncedColliders, [&c](const auto& b) { return b.get() == &c; });
}

void BulletPlayer::Bounce() {
    const engine::Vector3 at = transform().position();
    // Only the first found entries belong to this search; later ones may be left from an earlier
    // bounce.
    int found = engine::Physics2D::OverlapCircleNonAlloc({at.x, at.y}, bounceRange, bounceColliders,
                                                         bounceTargetLayer);
    float best = kNoTarget;
    nearestCollider = nullptr;
    for (int i = 0; i < found; ++i) {
        engine::Collider2D* c = bounceColliders[static_cast<size_t>(i)].get();
        if (!c || Bounced(*c))
            continue;
        // Measured to the target's position, not to the edge of its collider.
        float d = (c->transform().position() - at).magnitude();
        if (d < best) {
            best = d;
            nearestCollider = c;
        }
    }
    engine::Collider2D* next = nearestCollider.get();
    if (!next) {
        // The enemy of this contact has still to hear it and take its damage: the bullet vanishes
        // once every message of the step has gone out, and only in this life.
        ending_ = true;
        engine::Physics2D::AfterMessages([life = life()] { ILiveContentPoolable::KillLife(life); });
        return;
    }
    bounceCollider = next;
    engine::Vector3 toward = next->transform().position() - at;
    float d = toward.magnitude();
    Direction = d <= kSameSpot ? engine::Vector3::zero() : toward / d;
    // Stopped first, because the impulse from Push would otherwise add to the old flight.
    if (engine::Rigidbody2D* body = bulletRB.get())
        body->SetVelocity({0.f, 0.f});
    // Must come before Push, which fires along the right axis.
    engine::SetRightAxis(transform(), Direction);
    Push(bulletSpeed);
}
