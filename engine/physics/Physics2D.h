#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <functional>
#include <limits>
#include <span>

namespace engine {

class Collider2D;

// The 2D physics world. It steps once after each round of FixedUpdate, on the scaled fixed step,
// so never while the time scale is 0. Queries see triggers, and the colliders where the last step,
// their enabling or a change of their values placed them (SyncTransforms brings them up to date).
class Physics2D final {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Units / s^2, times each body's gravity scale.
    static inline Vector2 gravity{0.f, -9.81f};

    // Moves every collider to its object's transform now, for queries after objects were moved
    // since the last step.
    static void SyncTransforms();

    // One step of `dt` seconds: bodies move, contacts are brought up to date, then the trigger
    // messages go out. The runtime calls it; not to be called from a trigger message.
    static void Simulate(float dt);

    // From a trigger message: runs `work` once every message of this step has gone out, so a kill
    // asked for by one side of a pair does not keep the other side from hearing the contact.
    // Anywhere else: runs it at once.
    static void AfterMessages(std::function<void()> work);

    // Fills `results` with colliders on `layerMask` that overlap the circle, up to its size;
    // returns how many it wrote.
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Ref<Collider2D>> results,
                                     int layerMask = DefaultRaycastLayers);
    // The nearest collider on `layerMask` along the ray; `direction` need not be of unit length.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);

    // The layer collision matrix: every pair of layers collides until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

} // namespace engine
