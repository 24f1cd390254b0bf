#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    auto ia = static_cast<uint32_t>(a.GetInstanceID());
    auto ib = static_cast<uint32_t>(b.GetInstanceID());
    if (ia > ib)
        std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders of objects that outlive main leave it from their destructors.
    static auto* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    collides_.fill(~0u);
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    body.worldIndex_ = bodies_.size();
    bodies_.push_back(&body);
    BodiesChanged();
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    size_t i = body.worldIndex_;
    if (i < bodies_.size() && bodies_[i] == &body) {
        bodies_[i] = bodies_.back();
        bodies_[i]->worldIndex_ = i;
        bodies_.pop_back();
    }
    BodiesChanged();
}

void PhysicsWorld::Add(Collider2D& c) {
    if (c.slot_ >= 0)
        return;
    ++c.life_;
    Slot slot{&c, {}, FilterOf(c), b2BroadPhase::e_nullProxy};
    c.BuildShape(slot.shape);
    slot.proxy = broadPhase_.CreateProxy(slot.shape.aabb, &c);
    c.slot_ = static_cast<int>(slots_.size());
    slots_.push_back(slot);
}

void PhysicsWorld::Remove(Collider2D& c) {
    if (c.slot_ < 0)
        return;
    for (Contact& contact : contacts_) {
        if (contact.ended || (contact.a != &c && contact.b != &c))
            continue;
        if (contact.entered)
            lateExits_.push_back(MessageOf(contact, Kind::Exit));
        contact.ended = true;
        pairs_.erase(PairKey(*contact.a, *contact.b));
    }
    auto i = static_cast<size_t>(c.slot_);
    broadPhase_.DestroyProxy(slots_[i].proxy);
    slots_[i] = slots_.back();
    slots_[i].collider->slot_ = static_cast<int>(i);
    slots_.pop_back();
    c.slot_ = -1;
}

PhysicsWorld::Filter PhysicsWorld::FilterOf(Collider2D& c) {
    Filter f;
    const Rigidbody2D* body = c.attachedRigidbody();
    f.body = body;
    f.layer = c.gameObject().layer();
    f.trigger = c.isTrigger();
    f.simulated = !body || body->inSimulation();
    f.moving = body && f.simulated && body->bodyType() != RigidbodyType2D::Static;
    return f;
}

bool PhysicsWorld::ShouldPair(const Filter& a, const Filter& b) const {
    if (!a.simulated || !b.simulated)
        return false;
    if (a.body && a.body == b.body)
        return false;
    if (!a.trigger && !b.trigger)
        return false;
    if (!a.moving && !b.moving)
        return false;
    return LayersCollide(a.layer, b.layer);
}

void PhysicsWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32)
        throw std::out_of_range("IgnoreLayerCollision: layers are 0 to 31");
    auto set = [collide](uint32_t& row, int bit) {
        row = collide ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(collides_[layer1], layer2);
    set(collides_[layer2], layer1);
    // Pairs that may now form are found again by the next step.
    for (const Slot& s : slots_)
        broadPhase_.TouchProxy(s.proxy);
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32)
        return false;
    return (collides_[layer1] >> layer2) & 1u;
}

PhysicsWorld::Message PhysicsWorld::MessageOf(const Contact& c, Kind kind, int contact) const {
    return {Ref<Collider2D>(c.a), Ref<Collider2D>(c.b), c.a->life_, c.b->life_, kind, contact};
}

void PhysicsWorld::Step(float dt, Vector2 gravity) {
    if (sending_)
        throw std::logic_error("Physics2D::Simulate: not from inside a trigger message");
    for (Rigidbody2D* body : bodies_)
        if (body->inSimulation())
            body->Integrate(dt, gravity);
    SyncColliders();
    broadPhase_.UpdatePairs(this);
    UpdateContacts();
}

void PhysicsWorld::SyncColliders() {
    for (Slot& slot : slots_)
        Sync(slot);
}

void PhysicsWorld::Refresh(Collider2D& collider) {
    if (collider.slot_ >= 0)
        Sync(slots_[static_cast<size_t>(collider.slot_)]);
}

void PhysicsWorld::Sync(Slot& slot) {
    b2Vec2 before = slot.shape.aabb.GetCenter();
    slot.collider->BuildShape(slot.shape);
    broadPhase_.MoveProxy(slot.proxy, slot.shape.aabb, slot.shape.aabb.GetCenter() - before);
    Filter f = FilterOf(*slot.collider);
    if (!(f == slot.filter)) {
        slot.filter = f;
        broadPhase_.TouchProxy(slot.proxy);
    }
}

void PhysicsWorld::AddPair(void* userDataA, void* userDataB) {
    auto* a = static_cast<Collider2D*>(userDataA);
    auto* b = static_cast<Collider2D*>(userDataB);
    // The older collider is side a, so message order follows creation order.
    if (a->GetInstanceID() > b->GetInstanceID())
        std::swap(a, b);
    if (!ShouldPair(slots_[a->slot_].filter, slots_[b->slot_].filter))
        return;
    if (pairs_.insert(PairKey(*a, *b)).second)
        contacts_.push_back({a, b, false, false});
}

void PhysicsWorld::UpdateContacts() {
    size_t kept = 0;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        Contact c = contacts_[i];
        if (c.ended)
            continue;
        const Slot& a = slots_[c.a->slot_];
        const Slot& b = slots_[c.b->slot_];
        bool keep = ShouldPair(a.filter, b.filter) && broadPhase_.TestOverlap(a.proxy, b.proxy);
        bool touching = keep && a.shape.Overlaps(b.shape);
        // An enter that could not go out (a side left first) is tried again while they touch.
        if (touching && c.entered) {
            messages_.push_back(MessageOf(c, Kind::Stay));
        } else if (touching) {
            messages_.push_back(MessageOf(c, Kind::Enter, static_cast<int>(kept)));
        } else if (c.entered) {
            messages_.push_back(MessageOf(c, Kind::Exit));
            c.entered = false;
        }
        if (!keep) {
            pairs_.erase(PairKey(*c.a, *c.b));
            continue;
        }
        contacts_[kept++] = c;
    }
    contacts_.resize(kept);
}

} // namespace engine
