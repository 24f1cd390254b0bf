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
    for (Slot& slot : slots_)
        if (slot.filter.body == &body)
            slot.filter = Filter{nullptr, slot.filter.layer, slot.filter.trigger, false, true};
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
    Slot slot{&c, {}, FilterOf(c), {}};
    c.BuildShape(slot.shape);
    c.slot_ = static_cast<int>(slots_.size());
    order_.push_back(static_cast<uint32_t>(slots_.size()));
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
        contactIndex_.Erase(contact.key);
    }
    auto gone = static_cast<uint32_t>(c.slot_);
    auto last = static_cast<uint32_t>(slots_.size() - 1);
    std::erase(order_, gone);
    std::replace(order_.begin(), order_.end(), last, gone);
    slots_[gone] = slots_[last];
    slots_[gone].collider->slot_ = static_cast<int>(gone);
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
    ++stepCount_;
    for (Rigidbody2D* body : bodies_)
        if (body->inSimulation())
            body->Integrate(dt, gravity);
    SyncColliders();
    SortAlongX();
    FindTouchingPairs();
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
    slot.collider->BuildShape(slot.shape);
    slot.filter = FilterOf(*slot.collider);
}

void PhysicsWorld::SortAlongX() {
    // Insertion sort: things move little between steps, so this is close to one pass.
    auto left = [this](uint32_t i) { return slots_[i].shape.aabb.lowerBound.x; };
    for (size_t i = 1; i < order_.size(); ++i) {
        uint32_t item = order_[i];
        float x = left(item);
        size_t j = i;
        for (; j > 0 && left(order_[j - 1]) > x; --j)
            order_[j] = order_[j - 1];
        order_[j] = item;
    }
}

void PhysicsWorld::FindTouchingPairs() {
    for (size_t i = 0; i < order_.size(); ++i) {
        const Slot& a = slots_[order_[i]];
        const b2AABB& boxA = a.shape.aabb;
        for (size_t j = i + 1; j < order_.size(); ++j) {
            const Slot& b = slots_[order_[j]];
            const b2AABB& boxB = b.shape.aabb;
            if (boxB.lowerBound.x > boxA.upperBound.x)
                break;
            if (boxB.lowerBound.y > boxA.upperBound.y || boxB.upperBound.y < boxA.lowerBound.y)
                continue;
            if (ShouldPair(a.filter, b.filter) && a.shape.Overlaps(b.shape))
                Touching(*a.collider, *b.collider);
        }
    }
}

void PhysicsWorld::Touching(Collider2D& a, Collider2D& b) {
    uint64_t key = PairKey(a, b);
    bool added = false;
    uint32_t index = contactIndex_.FindOrAdd(key, static_cast<uint32_t>(contacts_.size()), added);
    if (!added) {
        contacts_[index].seen = stepCount_;
        return;
    }
    // The older collider is side a, so a pair's messages reach the older side first.
    Collider2D* first = &a;
    Collider2D* second = &b;
    if (first->GetInstanceID() > second->GetInstanceID())
        std::swap(first, second);
    contacts_.push_back({first, second, key, stepCount_, false, false});
}

void PhysicsWorld::UpdateContacts() {
    size_t kept = 0;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        Contact c = contacts_[i];
        if (c.ended)
            continue;
        bool touching = c.seen == stepCount_;
        // An enter that could not go out (a side left first) is tried again while they touch.
        if (touching && c.entered) {
            messages_.push_back(MessageOf(c, Kind::Stay));
        } else if (touching) {
            messages_.push_back(MessageOf(c, Kind::Enter, static_cast<int>(kept)));
        } else if (c.entered) {
            messages_.push_back(MessageOf(c, Kind::Exit));
        }
        if (!touching) {
            contactIndex_.Erase(c.key);
            continue;
        }
        if (kept != i)
            contactIndex_.Set(c.key, static_cast<uint32_t>(kept));
        contacts_[kept++] = c;
    }
    contacts_.resize(kept);
}

} // namespace engine
