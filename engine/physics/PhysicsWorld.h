#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/WorldShape.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Behaviour;
class Collider2D;
class GameObject;
class Rigidbody2D;

// The state behind Physics2D: the bodies, the colliders, the trigger contacts and the messages of
// the last step. Box2D gives the shapes, their distance test and ray casts. Pairs are ours: the game
// needs pairs of two non-dynamic bodies, which Box2D never makes, and with nearly everything moving
// every step a sort and sweep along x beats keeping a tree up to date.
class PhysicsWorld final {
public:
    static PhysicsWorld& Get();

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    // Colliders look up their body again after a body came or went.
    void BodiesChanged() { ++bodyEpoch_; }
    uint64_t bodyEpoch() const { return bodyEpoch_; }

    void Add(Collider2D& collider);
    // The collider's contacts end; their exit messages go out after the next step.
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
    // The behaviours that hear a collider's messages, kept while its objects' components stay.
    struct Targets {
        std::vector<Ref<Behaviour>> list;
        const GameObject* object = nullptr;
        uint32_t objectVersion = 0;
        const GameObject* bodyObject = nullptr;
        uint32_t bodyVersion = 0;
    };
    // A collider's place; its index stays while it is in the world, and a free slot has none.
    struct Slot {
        Collider2D* collider = nullptr;
        WorldShape shape;
        Filter filter;
        Targets targets;
        uint32_t orderPos = 0;
    };
    struct Left {
        float x;
        uint32_t slot;
    };
    struct SweepBox {
        b2AABB box;
        uint32_t slot;
    };
    // Two colliders touching, each in the life it had when they met. A side that leaves the
    // world is simply not found touching again, so leaving costs nothing here.
    struct Contact {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        uint32_t lifeA;
        uint32_t lifeB;
        uint64_t key;
        // The step that last found the two touching.
        uint64_t seen;
        // The enter message went out and no exit yet: only such contacts report stay and exit.
        bool entered;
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
    PhysicsWorld();
    static Filter FilterOf(Collider2D& c);
    bool ShouldPair(const Filter& a, const Filter& b) const;
    bool Queryable(Collider2D& c, int layerMask) const;
    Message MessageOf(const Contact& c, Kind kind, int contact = -1) const;
    void Sync(Slot& slot);
    void SortAlongX();
    void FindTouchingPairs();
    void Touching(Collider2D& a, Collider2D& b);
    void UpdateContacts();
    // In the world in the life the message was made for, and not on its way out.
    bool Present(const Ref<Collider2D>& ref, uint32_t life) const;
    // Can still take an exit message: alive, active, and not enabled anew since.
    static bool Receives(const Ref<Collider2D>& ref, uint32_t life);
    void SendContact(const Message& m);
    void SendExit(const Message& m);
    template <class Valid> void Deliver(Collider2D& to, Collider2D& other, Kind kind, Valid valid);
    static void Collect(Targets& targets, Collider2D& c);

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // Slots by the left edge of their shapes, kept nearly sorted from step to step; a removed
    // collider leaves a hole until the next sort.
    std::vector<Left> order_;
    std::vector<SweepBox> sweep_;
    // In the order the contacts began, which is the order their messages go out in.
    std::vector<Contact> contacts_;
    PairTable contactIndex_;
    std::vector<Message> messages_;
    Targets scratch_;
    std::vector<Ref<Behaviour>> delivering_;
    std::array<uint32_t, 32> collides_;
    uint64_t bodyEpoch_ = 1;
    uint64_t stepCount_ = 0;
    bool sending_ = false;
};

} // namespace engine
