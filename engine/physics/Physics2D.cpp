/*
 * Forwards the static physics interface to the single PhysicsWorld and hooks the simulation into
 * the fixed step of the frame loop. A step first updates the world, which queues contact messages,
 * and then sends them.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The lambda reads fixedDeltaTime on each run, so a changed step length takes effect at the next
// step.
HookRegistration physicsStep(FramePhase::FixedStep, 0, [] { Physics2D::Simulate(Time::fixedDeltaTime); });

} // namespace

void Physics2D::SyncTransforms() {
    PhysicsWorld::Get().SyncColliders();
}

void Physics2D::Simulate(float dt) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Step(dt, gravity);
    world.SendMessages();
}

void Physics2D::AfterMessages(std::function<void()> work) {
    PhysicsWorld::Get().AfterMessages(std::move(work));
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Ref<Collider2D>> results,
                                     int layerMask) {
    return PhysicsWorld::Get().OverlapCircle(point, radius, results, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return PhysicsWorld::Get().Raycast(origin, direction, distance, layerMask);
}

// The world stores which layers do collide, hence the negation here and in the getter.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

// Out-of-range layers report true, as the world says they do not collide; setting them throws
// instead.
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

} // namespace engine
