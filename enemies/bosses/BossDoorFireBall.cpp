/*
 * Gives a pooled fireball one flight: it is enabled at rest, pushed once by AddForce, and ends
 * itself on touching the car, after passing on `damage` and leaving an explosion in its place.
 */
#include "enemies/bosses/BossDoorFireBall.h"

#include "enemies/bosses/BossHit.h"

#include "battle/car/TrainManager.h"

#include "framework/content/ContentPoolable.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void BossDoorFireBall::OnEnable() {
    ILiveContentPoolable::OnEnable();
    if (engine::Rigidbody2D* body = rigidbody2D.get())
        body->SetVelocity({0.f, 0.f});
}

// Pushes along the current right axis, so the thrower must set the rotation first. OnEnable has
// zeroed the velocity, so no speed from an earlier flight adds to the impulse.
void BossDoorFireBall::AddForce() {
    engine::Rigidbody2D* body = rigidbody2D.get();
    if (!body)
        return;
    const engine::Vector3 right = transform().right();
    body->AddForce(engine::Vector2{right.x, right.y} * kImpulse, engine::ForceMode2D::Impulse);
}

void BossDoorFireBall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isAlive() || !other.CompareTag("Player"))
        return;
    TrainManager* car = other.GetComponentInParent<TrainManager>();
    if (!car)
        return;
    BossHit::Knock(*car, damage);
    if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(ItemID::fxFireBallDoorExplosion))
        fx->transform().SetPosition(transform().position());
    Kill();
}
