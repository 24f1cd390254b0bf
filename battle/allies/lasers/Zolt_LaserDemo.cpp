/*
 * Casts a ray each frame along the object's forward axis, flattened to the xy plane, draws the
 * beam to the hit or to its full length, then deals that frame's share of damage. The layer mask
 * is fixed once in Start from isWitch. Draw also stores the end point and the hit flag, so end()
 * and hitting() describe the latest update.
 */
#include "battle/allies/lasers/Zolt_LaserDemo.h"

#include "battle/GameManager.h"
#include "battle/car/TrainManager.h"

#include "enemies/EnemyBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

void Zolt_LaserDemo::Start() {
    // A beam passes its own side: the witch's the car and what rides and flies from it (the crew,
    // the player's shots), a boss's the enemies and their shots.
    layerMask = isWitch ? ~engine::LayerMask::GetMask({"Car", "Character", "Bullet"})
                        : ~engine::LayerMask::GetMask({"Enemy", "EnemyBullet"});
}

void Zolt_LaserDemo::Update() {
    const engine::Vector3 from = transform().position();
    const engine::Vector3 forward = transform().forward();
    engine::Vector2 dir{forward.x, forward.y};
    const float planar = dir.magnitude();
    // A forward axis lying wholly along z leaves no direction in the plane, and normalising it
    // would divide by zero; the beam shrinks to a point instead.
    if (planar <= 0.f) {
        Draw(from, from, false);
        return;
    }
    dir = dir * (1.f / planar);
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({from.x, from.y}, dir, MaxLength, layerMask);
    if (!hit) {
        Draw(from, from + engine::Vector3(dir.x, dir.y, 0.f) * MaxLength, false);
        return;
    }
    Draw(from, {hit.point.x, hit.point.y, from.z}, true);
    engine::Collider2D* other = hit.collider.get();
    const float dt = engine::Time::deltaTime;
    if (isWitch) {
        if (!other->CompareTag("Enemy"))
            return;
        // The collider may sit on a child object, so the script is sought up through the parents.
        // At 60 frames a second each frame deals 120 / 60 = 2.
        if (EnemyBase* enemy = other->GetComponentInParent<EnemyBase>())
            enemy->TakeDamage(kWitchDamagePerSecond * dt);
        return;
    }
    if (!other->CompareTag("Player"))
        return;
    if (TrainManager* car = other->GetComponentInParent<TrainManager>()) {
        // GetHitBullet takes no amount, so the damage has to be stored before the call; 60 frames
        // a second make it 3 a frame.
        car->damageGiven = kBossDamagePerSecond * dt;
        car->GetHitBullet();
    }
}

void Zolt_LaserDemo::Draw(engine::Vector3 from, engine::Vector3 to, bool hit) {
    end_ = to;
    hitting_ = hit;
    for (engine::LineRenderer* line : {Laser.get(), Core.get()})
        if (line) {
            line->SetPositionCount(2);
            line->SetPosition(0, from);
            line->SetPosition(1, to);
        }
    // Draw runs every frame, so Play is called only on a flash that is not already emitting.
    if (engine::ParticleSystem* flash = FlashEffect.get(); flash && !flash->isEmitting())
        flash->Play();
    engine::ParticleSystem* sparks = HitEffect.get();
    if (!sparks)
        return;
    // The sparks fly back along the beam, from where it ends.
    sparks->transform().SetPosition(to);
    const engine::Vector3 back = from - to;
    if (back.magnitude() > 0.f)
        sparks->transform().SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), back));
    if (hit && !sparks->isEmitting())
        sparks->Play();
    else if (!hit && sparks->isEmitting())
        sparks->Stop();
}

void Zolt_LaserDemo::OnDisable() {
    for (engine::ParticleSystem* ps : {HitEffect.get(), FlashEffect.get()})
        if (ps)
            ps->Stop();
}
