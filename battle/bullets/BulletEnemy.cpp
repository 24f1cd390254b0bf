/*
 * Launches an enemy's shot and, when it touches the car, passes the damage on and removes the
 * shot.
 */
#include "battle/bullets/BulletEnemy.h"

#include "battle/bullets/CarHitEffect.h"
#include "battle/car/TrainManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void BulletEnemy::OnEnable() {
    Mirel_Game::Item::OnEnable();
    bulletCurrentDamage = bulletDamageBase;
}

void BulletEnemy::AddForce() {
    if (engine::Rigidbody2D* body = bulletRB.get()) {
        engine::Vector3 push = transform().right() * bulletSpeed;
        body->AddForce({push.x, push.y}, engine::ForceMode2D::Impulse);
    }
}

void BulletEnemy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player"))
        return;
    // The touched collider may sit on a child of the car, so the parents are searched too.
    TrainManager* car = other.GetComponentInParent<TrainManager>();
    // The shot is removed only when the hit is reported as taken; otherwise it flies on.
    if (car && HitCarWithShot(*car, bulletCurrentDamage, hitEffect, transform().position()))
        Kill();
}
