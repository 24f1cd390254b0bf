#include "battle/bullets/IceBulletController.h"

#include "engine/core/Time.h"

void IceBulletController::AddForce() {
    Push(bulletSpeed, -1.f);
}

void IceBulletController::Update() {
    transform().SetLocalScale(transform().localScale() * (1.f + kGrowth * engine::Time::deltaTime));
}
