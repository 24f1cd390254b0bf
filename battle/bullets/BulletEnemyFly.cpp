/*
 * Flies an enemy's shot by tween inside its parent's space and ends it on the car, on the player's
 * bullets or when the player loses. The thrower enables it, parents it and then calls Moving,
 * which picks the path by BulletName.
 */
#include "battle/bullets/BulletEnemyFly.h"

#include "battle/bullets/BulletBase.h"
#include "battle/bullets/CarHitEffect.h"
#include "battle/car/TrainManager.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void BulletEnemyFly::OnEnable() {
    Mirel_Game::Item::OnEnable();
    bulletCurrentDamage = bulletDamageBase;
    health = kHealth;
    GameEvent::OnPlayerLose.RemoveListener(this, &BulletEnemyFly::OnPlayerLose);
    GameEvent::OnPlayerLose.AddListener(this, &BulletEnemyFly::OnPlayerLose);
}

void BulletEnemyFly::OnDisable() {
    // Undoes the subscription of OnEnable, so a pooled shot does not react to a defeat, and stops
    // the tween from moving it.
    GameEvent::OnPlayerLose.RemoveListener(this, &BulletEnemyFly::OnPlayerLose);
    tween_.Kill();
}

void BulletEnemyFly::OnPlayerLose() {
    Kill();
}

void BulletEnemyFly::Moving() {
    // A reused shot must not follow two paths at once.
    tween_.Kill();
    // The targets are local, so the shot keeps closing in on the parent while that moves. Mud ends
    // 2 units above the parent's origin, and another name starts no tween.
    if (BulletName == "Bullet_Enemy_Fly")
        tween_ = engine::Tween::LocalMove(transform(), {0.f, 0.f, 0.f}, 5.f);
    else if (BulletName == "Bullet_Enemy_Poison")
        tween_ = engine::Tween::LocalJump(transform(), {0.f, 0.f, 0.f}, 10.f, 1, 1.5f);
    else if (BulletName == "Bullet_Enemy_Mud")
        tween_ = engine::Tween::LocalMove(transform(), {0.f, 2.f, 0.f}, 1.5f);
}

void BulletEnemyFly::Update() {
    if (BulletName == "Bullet_Enemy_Poison")
        transform().Rotate({0.f, 0.f, kPoisonSpin});
}

void BulletEnemyFly::OnTriggerEnter2D(engine::Collider2D& other) {
    // Plays on every trigger contact, before the tags are tested.
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("SFXSmoke");
    if (other.CompareTag("Player")) {
        TrainManager* car = other.GetComponentInParent<TrainManager>();
        if (!car || !HitCarWithShot(*car, bulletCurrentDamage, hitEffect, transform().position()))
            return;
        tween_.Complete();
        Kill();
        return;
    }
    if (!other.CompareTag("Bullet"))
        return;
    BulletBase* bullet = other.GetComponentInParent<BulletBase>();
    // The life test keeps a bullet that was already killed from costing health again.
    if (!bullet || !bullet->isBulletOfPlayer || !bullet->isAlive())
        return;
    bullet->Kill();
    // From 15 the health goes to 10, 5 and 0, so the third bullet passes the test below.
    health -= kBulletCost;
    if (health > 0.f)
        return;
    // Placed before the tween is completed, since completing it can move the shot to the end of
    // its path.
    if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(ItemID::BulletDestroy))
        fx->transform().SetPosition(transform().position());
    tween_.Complete();
    Kill();
}
