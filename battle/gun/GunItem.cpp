/*
 * Turns profile damage, talents and booster cards into the gun's current damage and shot interval,
 * and fires pooled bullets with them. Start sums the base damage and subscribes to the events that
 * later recompute the derived values; these are always worked out from the bases, so repeated
 * events do not pile up. Shoot picks a pattern from the cards held at that moment and sends each
 * bullet through Launch. The flash object's active state doubles as the firing flag, which keeps
 * the animation and the shooting events to one per burst.
 */
#include "battle/gun/GunItem.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/bullets/BulletBase.h"
#include "battle/car/TrainManager.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "profile/User.h"

#include "engine/math/Quaternion.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <cstdio>

void GunItem::Awake() {
    // A skeleton already assigned, as the gun's template does, is kept; the search is only a
    // fallback.
    if (!anim)
        anim = GetComponentInChildren<engine::SkeletonAnimation>(true);
    ApplyGunSkin();
}

void GunItem::Start() {
    booster = BoosterManager::instance;
    speedShoot = speedShootBase;
    GameEvent::OnSelectBooster.AddListener(this, &GunItem::CheckingSpeedShoot);
    GameEvent::OnUnlockTalent.AddListener(this, &GunItem::OnUnlockTalent);
    // Removing first leaves a single registration even if the listener was already there.
    GameEvent::OnCarLevelUp.RemoveListener(this, &GunItem::OnCarLevelUp);
    GameEvent::OnCarLevelUp.AddListener(this, &GunItem::OnCarLevelUp);
    User& user = User::Instance();
    // Starts from zero so that the sum holds just the car's and the equipped hero's damage.
    // Without a profile it stays zero.
    gunDamageBase = 0.f;
    if (user.userData) {
        if (const auto& car = user.Car())
            gunDamageBase += car->damage;
        if (const auto& hero = user.UserPlayerUsing())
            gunDamageBase += hero->damage;
    }
    // Called directly to derive gunDamage from the base just summed; it must come after the sum.
    OnUnlockTalent();
}

void GunItem::OnDestroy() {
    GameEvent::OnSelectBooster.RemoveListener(this, &GunItem::CheckingSpeedShoot);
    GameEvent::OnUnlockTalent.RemoveListener(this, &GunItem::OnUnlockTalent);
    GameEvent::OnCarLevelUp.RemoveListener(this, &GunItem::OnCarLevelUp);
}

void GunItem::ApplyGunSkin() {
    engine::SkeletonAnimation* figure = anim.get();
    User& user = User::Instance();
    if (!figure || !figure->valid() || !user.userData || !user.Car())
        return;
    figure->skeleton().SetSkin(ToString(user.Car()->gun));
    // The slots are reset after the skin change so that they show the new skin's parts.
    figure->skeleton().SetSlotsToSetupPose();
}

void GunItem::OnUnlockTalent() {
    const GameManager* director = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    const float flat = director ? director->damageTalent : 0.f;
    const float percent = director ? director->percentATKTalent : 0.f;
    // The flat bonus is added before the percentage: base 50, flat 10 and 20 percent give 60 * 1.2
    // = 72. Without a director both bonuses are zero.
    gunDamage = (gunDamageBase + flat) * (1.f + percent / 100.f);
}

void GunItem::OnCarLevelUp() {
    ApplyGunSkin();
}

// The cards' shares are added up, not compounded: all three leave 1 - 0.45 = 0.55, so a base of
// 0.3 seconds becomes 0.165.
void GunItem::CheckingSpeedShoot() {
    const BoosterManager* cards = booster.get();
    float share = 1.f;
    if (cards) {
        if (cards->Has(NameBooster::PercentSpeed10))
            share -= kSpeed10;
        if (cards->Has(NameBooster::PercentSpeed15))
            share -= kSpeed15;
        if (cards->Has(NameBooster::PercentSpeed20))
            share -= kSpeed20;
    }
    speedShoot = speedShootBase * share;
}

// Shoot calls this for each shot, but an active flash returns early, so the looping clip is not
// restarted and OnShooting is raised once per burst.
void GunItem::GunFlashOn() {
    engine::GameObject* flash = gunFlash.get();
    if (!flash || flash->activeSelf())
        return;
    flash->SetActive(true);
    ShootAnim();
    GameEvent::OnShooting.Invoke();
}

// Ends a burst once; a gun that is not firing raises nothing. Home mode gets the idle pose without
// OnEndShooting.
void GunItem::GunFlashOff() {
    engine::GameObject* flash = gunFlash.get();
    if (!flash || !flash->activeSelf())
        return;
    flash->SetActive(false);
    IdleAnim();
    if (GlobalData::gameMode != GameMode::Home)
        GameEvent::OnEndShooting.Invoke();
}

void GunItem::ShootAnim() {
    if (engine::SkeletonAnimation* figure = anim.get(); figure && figure->valid())
        figure->animationState().SetAnimation(0, "shoot", true);
}

void GunItem::IdleAnim() {
    if (engine::SkeletonAnimation* figure = anim.get(); figure && figure->valid()) {
        figure->animationState().SetAnimation(0, "idle", true);
        // A flash the shot had on stays off.
        figure->skeleton().SetSlotsToSetupPose();
    }
}

void GunItem::Shoot() {
    GameManager* director = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // A stunned car fires nothing, and returning before GunFlashOn keeps the flash from starting.
    if (TrainManager* car = director ? director->trainManager.get() : nullptr; car && car->isStun)
        return;
    engine::Transform* muzzle = muzzleFlash.get();
    if (!muzzle)
        return;
    GunFlashOn();
    const BoosterManager* cards = booster.get();
    const bool duo = cards && cards->Has(NameBooster::DuoBullet);
    const bool cone = cards && cards->Has(NameBooster::ConeBullet);
    const engine::Vector3 at = muzzle->position();
    // Both cards together give one fan of six, not three pairs, so this case must be tested before
    // the single cards.
    if (duo && cone) {
        Spread = {0.f, 0.f, kConeSpread};
        for (int i = 0; i < 6; ++i)
            SpawnProjectile(at, i, 6);
    } else if (duo) {
        // The two bullets are offset along the world's vertical, whatever the barrel's angle, and
        // fly parallel.
        for (float dy : {-kDuoOffset, kDuoOffset})
            if (Mirel_Game::Item* shot = Talven::GameCore::ContentPoolable::Emit(bullet))
                Launch(*shot, at + engine::Vector3{0.f, dy, 0.f}, muzzle->eulerAngles().z);
    } else if (cone) {
        Spread = {0.f, 0.f, kConeSpread};
        for (int i = 0; i < 3; ++i)
            SpawnProjectile(at, i, 3);
    } else if (Mirel_Game::Item* shot = Talven::GameCore::ContentPoolable::Emit(bullet)) {
        Launch(*shot, at, muzzle->eulerAngles().z);
    }
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("Shoot");
}

void GunItem::SpawnProjectile(engine::Vector3 position, int index, int total) {
    engine::Transform* muzzle = muzzleFlash.get();
    Mirel_Game::Item* shot = Talven::GameCore::ContentPoolable::Emit(bullet);
    if (!muzzle || !shot)
        return;
    // Three bullets leave at -10, 0 and +10 degrees from the muzzle; six leave at -10, -6, -2, 2,
    // 6 and 10. A lone bullet skips the division, which would be by zero, and flies straight.
    if (total > 1) {
        const float t = static_cast<float>(index) / static_cast<float>(total - 1);
        _randomSpreadDirection = Spread * (2.f * t - 1.f);
    } else {
        _randomSpreadDirection = engine::Vector3::zero();
    }
    Launch(*shot, position, muzzle->eulerAngles().z - _randomSpreadDirection.z);
}

// Position, rotation and damage are set before AddForce, so the launch starts from this shot's
// values and not from those of the bullet's last use. An item that is not a bullet is only placed.
void GunItem::Launch(Mirel_Game::Item& shot, engine::Vector3 position, float angle) {
    shot.transform().SetPosition(position);
    shot.transform().SetRotation(engine::Quaternion::Euler({0.f, 0.f, angle}));
    if (auto* fired = dynamic_cast<BulletBase*>(&shot)) {
        fired->bulletDamageBase = gunDamage;
        fired->AddForce();
    }
}

// Maps x linearly from A..B to C..D: 5 in 0..10 becomes 30 in 20..40. Nothing is clamped, and A
// must differ from B.
float GunItem::Remap(float x, float A, float B, float C, float D) {
    return (x - A) / (B - A) * (D - C) + C;
}

std::string GunItem::DumpInfo() const {
    char buf[160];
    const engine::Transform* aim = posAimTarget.get();
    const engine::Vector3 at = aim ? aim->position() : engine::Vector3::zero();
    const engine::Transform* muzzle = muzzleFlash.get();
    // snprintf cuts the text to the buffer; a missing aim or muzzle prints as zeros.
    std::snprintf(buf, sizeof buf, "gun interval %.3f damage %.2f firing %d aim %.2f,%.2f muzzle %.1f",
                  static_cast<double>(speedShoot), static_cast<double>(gunDamage),
                  gunFlash && gunFlash->activeSelf() ? 1 : 0, static_cast<double>(at.x),
                  static_cast<double>(at.y), muzzle ? static_cast<double>(muzzle->eulerAngles().z) : 0.0);
    return buf;
}
