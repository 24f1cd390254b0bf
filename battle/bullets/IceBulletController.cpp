/*
 * Launches the ice shot against its axis, scales it up by frame time and stuns the hero that owns
 * a touched "Bot" collider.
 */
#include "battle/bullets/IceBulletController.h"

#include "battle/heroes/CharacterBase.h"
#include "battle/heroes/states/CharStunState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

void IceBulletController::AddForce() {
    Push(bulletSpeed, -1.f);
}

void IceBulletController::Update() {
    // Growth compounds: at 0.02 s a frame the factor is 1.01.
    transform().SetLocalScale(transform().localScale() * (1.f + kGrowth * engine::Time::deltaTime));
}

void IceBulletController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Bot"))
        return;
    if (CharacterBase* hero = other.GetComponentInParent<CharacterBase>())
        hero->ChangeState<CharStunState>();
}
