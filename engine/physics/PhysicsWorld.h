#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/WorldShape.h"

#include <array>
#include <cstdint>
#include <functional>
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
    // The collider is being destroyed: while its contacts owe the other side an exit, its remains
    // are kept so that the exit can still name it.
    void Dying(Collider2D& collider);

    // Rebuilds one collider's shape from its values and transform now.
    void Refresh(Collider2D& collider);
    void SyncColliders();
    void Step(float dt, Vector2 gravity);
    void SendMessages();
    // Runs `work` once the messages now going out are all delivered; at once outside them.
    void AfterMessages(std::function<void()> work);

    int OverlapCircle(Vector2 point, float radius, std::span<Ref<Collider2D>> results, int layerMask);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);

    void SetLayersCollide(int layer1, int layer2, bool collide);
    bool LayersCollide(int layer1, int layer2) const;

private:
    enum class Kind : uint8_t { Touching, Exit };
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
        Filter filter;
        uint32_t orderPos = 0;
        WorldShape shape;
        Targets targets;
    };
    struct Left {
        float x;
        uint32_t slot;
    };
    // What the sweep reads, packed close together.
    struct SweepBox {
        b2AABB box;
        Filter filter;
        uint32_t slot;
        // The lowest band the box reaches: a pair is tested in the lowest band both reach.
        uint32_t lowBand;
    };
    // Two colliders touching, each in the life it had when they met. A side that leaves the
    // world is simply not found touching again, so leaving costs nothing here.
    struct Contact {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        uint32_t lifeA;
        uint32_t lifeB;
        uint32_t sleepsA;
        uint32_t sleepsB;
        uint64_t key;
        // The step that last found the two touching.
        uint64_t seen;
        // Each side heard the enter and no exit yet: it hears stay, and exit at the end. A side
        // whose enter could not go out (the pair broke first) hears enter next time instead.
        bool enteredA;
        bool enteredB;
        bool entered() const { return enteredA || enteredB; }
    };
    // Touching: enter or stay for each side, as the contact says when it goes out. Exit: to
    // the sides that heard the enter.
    struct Message {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        uint32_t lifeA;
        uint32_t lifeB;
        uint32_t sleepsA;
        uint32_t sleepsB;
        uint64_t key;
        Kind kind;
        bool toA;
        bool toB;
        // Index in the contact list of a touching message.
        int contact;
    };
    // A destroyed collider kept for the exits it owes, which the steps after `step` send.
    struct Remnant {
        Collider2D* collider;
        int id;
        uint64_t step;
    };
    PhysicsWorld();
    // The layer pairs data/Settings/Layers.json keeps apart; every other pair meets.
    void LoadCollisionMatrix();
    static Filter FilterOf(Collider2D& c);
    bool ShouldPair(const Filter& a, const Filter& b) const;
    bool Queryable(Collider2D& c, int layerMask) const;
    Message MessageOf(const Contact& c, Kind kind, int contact = -1) const;
    enum class Hook : uint8_t { Enter, Stay, Exit };
    void Sync(Slot& slot);
    void SortAlongX();
    void SplitIntoBands();
    void FindTouchingPairs();
    void Touching(Collider2D& a, Collider2D& b);
    void UpdateContacts();
    // In the world in the life the message was made for, and not on its way out.
    bool Present(const Ref<Collider2D>& ref, uint32_t life) const;
    // Can still take an exit message: alive, active, and not deactivated since the contact began
    // (a collider disabled and enabled again still hears it).
    static bool Receives(const Ref<Collider2D>& ref, uint32_t sleeps);
    // The other side of an exit: the live collider, or the remains of a destroyed one.
    Collider2D* Named(const Ref<Collider2D>& ref, int id) const;
    void ReleaseRemnants();
    void SendContact(const Message& m);
    void SendExit(const Message& m);
    // Calls the hooks of `to`'s behaviours while `valid` holds; false once it no longer does.
    // `checked` says `valid` held since the last hook ran, and is left false after a hook ran.
    template <class Valid>
    bool Deliver(Collider2D& to, Collider2D& other, Hook hook, Valid valid, bool& checked);
    static void Collect(Targets& targets, Collider2D& c);

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // Slots by the left edge of their shapes, sorted each step; a removed collider leaves a hole
    // until the next sort.
    std::vector<Left> order_;
    // Horizontal bands of the world, each with the boxes that reach into it in x order, so a crowd
    // spread over heights is swept band by band rather than all at once.
    std::vector<std::vector<SweepBox>> bands_;
    size_t bandCount_ = 0;
    // In the order the contacts began, which is the order their messages go out in.
    std::vector<Contact> contacts_;
    PairTable contactIndex_;
    std::vector<Message> messages_;
    std::vector<Remnant> remnants_;
    Targets scratch_;
    std::vector<Ref<Behaviour>> delivering_;
    std::vector<std::function<void()>> afterMessages_;
    std::array<uint32_t, 32> collides_;
    uint64_t bodyEpoch_ = 1;
    uint64_t stepCount_ = 0;
    bool sending_ = false;
};

} // namespace engine
