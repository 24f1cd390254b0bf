/*
 * Holds the shared life of the player side's projectiles: reset on enable, launch by impulse, loss
 * of health per hit and removal far to the right of the camera.
 */
#include "battle/bullets/BulletBase.h"

#include "battle/GameManager.h"
#include "battle/car/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void BulletBase::OnEnable() {
    Mirel_Game::Item::OnEnable();
    TakeTemplateLaunchValues();
    // Must follow the template copy, which may have just replaced the base damage.
    bulletCurrentDamage = bulletDamageBase;
}

void BulletBase::TakeTemplateLaunchValues() {
    const engine::GameObject* original = this->original();
    const auto* pattern = original ? original->GetComponent<BulletBase>() : nullptr;
    // An object that is its own template has nothing to copy.
    if (!pattern || pattern == this)
        return;
    bulletDamageBase = pattern->bulletDamageBase;
    typeBot = pattern->typeBot;
}

void BulletBase::Update() {
    if (!GameManager::HasInstance())
        return;
    const CameraFollow* cam = GameManager::Instance()->cam.get();
    if (cam && transform().position().x > cam->transform().position().x + kCameraLimit)
        Kill();
}

void BulletBase::AddForce() {
    Push(bulletSpeed);
}

// Each hit costs 10: a health of 10 ends at the first hit, 30 at the third.
void BulletBase::BulletHit() {
    bulletHealth -= kHitCost;
    if (bulletHealth <= 0.f)
        Kill();
}

// The impulse adds to the present velocity, so a caller that wants a fresh direction must stop the
// body first.
void BulletBase::Push(float speed, float sign) {
    if (engine::Rigidbody2D* body = bulletRB.get()) {
        engine::Vector3 right = transform().right() * (speed * sign);
        body->AddForce({right.x, right.y}, engine::ForceMode2D::Impulse);
    }
}
