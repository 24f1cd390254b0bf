#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/WorldShape.h"

#include <box2d/b2_broad_phase.h>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

namespace engine {

class Behaviour;
class Collider2D;
class GameObject;
class Rigidbody2D;

// The state behind Physics2D: the bodies, the colliders in a broad phase, the trigger pairs and
// the messages of the last step. Box2D gives the shapes, the tree and the ray casts; the pair
// bookkeeping is ours, because the game needs pairs of two non-dynamic bodies too.
class PhysicsWorld final {
public:
    static PhysicsWorld& Get();

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    // Colliders look up their body again after a body came, went, woke or slept.
    void BodiesChanged() { ++bodyEpoch_; }
    uint64_t bodyEpoch() const { return bodyEpoch_; }

    void Add(Collider2D& collider);
    // Ends the collider's contacts; their exit messages go out after the next step.
    void Remove(Collider2D& collider);

    // Rebuilds one collider's shape from its values and transform now.
    void Refresh(Collider2D& collider);
    void SyncColliders();
    void Step(float dt, Vector2 gravity);
    void SendMessages();

    int OverlapCircle(Vector2 point, float radius, std::span<Ref<Collider2D>> results, int layerMask);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);

    void SetLayersCollide(int layer1, int layer2, bool collide);
    bool LayersCollide(int layer1, int layer2) const;

    // Broad-phase callbacks.
    void AddPair(void* userDataA, void* userDataB);
    bool QueryCallback(int32 proxyId);
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId);

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Filter {
        const Rigidbody2D* body = nullptr;
        int layer = 0;
        bool trigger = false;
        bool moving = false; // on a simulated Dynamic or Kinematic body
        bool simulated = true;
        bool operator==(const Filter&) const = default;
    };
    struct Slot {
        Collider2D* collider;
        WorldShape shape;
        Filter filter;
        int32 proxy;
    };
    struct Contact {
        Collider2D* a;
        Collider2D* b;
        // The enter message went out and no exit yet: only such contacts report stay and exit.
        bool entered;
        bool ended;
    };
    struct Message {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        uint32_t lifeA;
        uint32_t lifeB;
        Kind kind;
        // Index in the contact list of an enter message, whose delivery marks the contact entered.
        int contact;
    };
    struct Query {
        const WorldShape* probe = nullptr;
        std::span<Ref<Collider2D>> results;
        int count = 0;
        b2Vec2 origin{0.f, 0.f};
        b2Vec2 direction{0.f, 0.f};
        RaycastHit2D hit;
        int layerMask = 0;
    };

    PhysicsWorld();
    static Filter FilterOf(Collider2D& c);
    bool ShouldPair(const Filter& a, const Filter& b) const;
    bool Queryable(Collider2D& c, int layerMask) const;
    Message MessageOf(const Contact& c, Kind kind, int contact = -1) const;
    void Sync(Slot& slot);
    void UpdateContacts();
    // In the world in the life the message was made for, and not on its way out.
    static bool Present(const Ref<Collider2D>& ref, uint32_t life);
    // Can still take an exit message: alive, active, and not enabled anew since.
    static bool Receives(const Ref<Collider2D>& ref, uint32_t life);
    void SendContact(const Message& m);
    void SendExit(const Message& m);
    template <class Valid> void Deliver(Collider2D& to, Collider2D& other, Kind kind, Valid valid);
    void CollectTargets(GameObject& go);

    b2BroadPhase broadPhase_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Slot> slots_;
    std::vector<Contact> contacts_;
    std::unordered_set<uint64_t> pairs_;
    std::vector<Message> messages_;
    std::vector<Message> lateExits_;
    std::vector<Ref<Behaviour>> targets_;
    std::array<uint32_t, 32> collides_;
    Query query_;
    uint64_t bodyEpoch_ = 1;
    bool sending_ = false;
};

} // namespace engine
