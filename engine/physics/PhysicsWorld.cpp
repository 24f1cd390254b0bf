/*
 * Finds which colliders touch in each step and turns the changes into queued messages. Colliders
 * sit in reusable slots holding a cached shape and filter; a list ordered by left edge drives a
 * sweep along x, split into horizontal bands to cut down comparisons. A step moves the bodies,
 * refreshes the slots, sorts, fills the bands, tests pairs and then updates the contacts, each
 * stage relying on the one before. Contacts persist between steps, with a table from pair key to
 * array index that must follow whenever a contact moves.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Remains.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Marks an entry of the sorted list whose collider has left the world.
constexpr uint32_t kNoSlot = ~0u;
// Bands are a unit high, about a character's half height, and there are at most this many.
constexpr float kBandHeight = 1.f;
constexpr size_t kMaxBands = 64;

// Puts the smaller id in the high half, so ids 3 and 7 give the same key whichever collider comes
// first.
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
    // Cached filters hold plain pointers to the body, so they are detached here and do not wait
    // for the next sync.
    for (Slot& slot : slots_)
        if (slot.collider && slot.filter.body == &body)
            slot.filter = Filter{nullptr, slot.filter.layer, slot.filter.trigger, false, true};
    size_t i = body.worldIndex_;
    if (i < bodies_.size() && bodies_[i] == &body) {
        // The last body fills the gap and takes over its index, which makes removal constant time
        // but changes the order of the bodies.
        bodies_[i] = bodies_.back();
        bodies_[i]->worldIndex_ = i;
        bodies_.pop_back();
    }
    BodiesChanged();
}

void PhysicsWorld::Add(Collider2D& c) {
    if (c.slot_ >= 0)
        return;
    // A new life number lets Touching tell a collider that left and came back from one that
    // stayed.
    ++c.life_;
    uint32_t index = static_cast<uint32_t>(slots_.size());
    if (freeSlots_.empty()) {
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.collider = &c;
    slot.filter = FilterOf(c);
    c.BuildShape(slot.shape);
    // The new entry goes unsorted at the end, and its position is remembered so that Remove can
    // find it before the next sort.
    slot.orderPos = static_cast<uint32_t>(order_.size());
    order_.push_back({slot.shape.aabb.lowerBound.x, index});
    c.slot_ = static_cast<int>(index);
}

void PhysicsWorld::Remove(Collider2D& c) {
    if (c.slot_ < 0)
        return;
    auto index = static_cast<uint32_t>(c.slot_);
    Slot& slot = slots_[index];
    // The entry is marked, not erased, because erasing would shift the positions other slots
    // remember. The mark also keeps a reused slot from being listed twice. Contacts are left
    // alone: they end in the next step when nobody sees them touching.
    order_[slot.orderPos].slot = kNoSlot;
    slot.collider = nullptr;
    slot.targets = Targets{};
    freeSlots_.push_back(index);
    c.slot_ = -1;
}

// Holds a dying collider back only if its partner heard an enter and still has to hear the exit,
// either from a live contact or from an exit already queued.
void PhysicsWorld::Dying(Collider2D& c) {
    auto owesExit = [&c](const Ref<Collider2D>& a, const Ref<Collider2D>& b, bool toA, bool toB) {
        return (a.get() == &c && toB) || (b.get() == &c && toA);
    };
    bool owes = std::any_of(contacts_.begin(), contacts_.end(),
                            [&](const Contact& k) { return owesExit(k.a, k.b, k.enteredA, k.enteredB); });
    owes = owes || std::any_of(messages_.begin(), messages_.end(), [&](const Message& m) {
               return m.kind == Kind::Exit && owesExit(m.a, m.b, m.toA, m.toB);
           });
    if (!owes)
        return;
    Remains::Hold(c);
    remnants_.push_back({&c, c.GetInstanceID(), stepCount_});
}

// Snapshot of what pairing needs, so the sweep doesn't look up the body for each pair. Without a
// body the collider counts as simulated but not moving.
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

// The matrix is kept symmetric by writing both rows, since LayersCollide reads just the row of its
// first argument.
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
    return {c.a, c.b, c.lifeA, c.lifeB, c.sleepsA, c.sleepsB, c.key, kind, c.enteredA, c.enteredB, contact};
}

void PhysicsWorld::Step(float dt, Vector2 gravity) {
    if (sending_)
        throw std::logic_error("Physics2D::Simulate: not from inside a trigger message");
    ++stepCount_;
    for (Rigidbody2D* body : bodies_)
        if (body->inSimulation())
            body->Integrate(dt, gravity);
    // Comes after the integration, because the shapes are built from the transforms the bodies
    // have just moved.
    SyncColliders();
    SortAlongX();
    SplitIntoBands();
    FindTouchingPairs();
    UpdateContacts();
}

void PhysicsWorld::SyncColliders() {
    for (Slot& slot : slots_)
        if (slot.collider)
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
    // Has to come first: kNoSlot is no valid index into slots_.
    std::erase_if(order_, [](const Left& l) { return l.slot == kNoSlot; });
    for (Left& l : order_) {
        float x = slots_[l.slot].shape.aabb.lowerBound.x;
        // A broken position must not break the sort's ordering.
        l.x = std::isnan(x) ? std::numeric_limits<float>::infinity() : x;
    }
    // Not an insertion sort: copies the pools send back and fire again jump far along x.
    std::sort(order_.begin(), order_.end(), [](const Left& a, const Left& b) { return a.x < b.x; });
}

void PhysicsWorld::SplitIntoBands() {
    for (size_t k = 0; k < bandCount_; ++k)
        bands_[k].clear();
    bandCount_ = 0;
    if (order_.empty())
        return;
    float low = slots_[order_.front().slot].shape.aabb.lowerBound.y;
    float high = low;
    for (const Left& l : order_) {
        const b2AABB& box = slots_[l.slot].shape.aabb;
        low = std::min(low, box.lowerBound.y);
        high = std::max(high, box.upperBound.y);
    }
    float extent = high - low;
    // Far-flung or broken positions fall back to one band.
    float height = extent < 1.0e30f ? std::max(kBandHeight, extent / kMaxBands) : 0.f;
    // An extent of 10 gives height 1 and 11 bands; an extent of 128 gives height 2 and 65 bands,
    // cut to 64, with the topmost edge clamped into the last one.
    bandCount_ = height > 0.f ? std::min(kMaxBands, static_cast<size_t>(extent / height) + 1) : 1;
    if (bands_.size() < bandCount_)
        bands_.resize(bandCount_);
    auto bandOf = [&](float y) {
        float t = height > 0.f ? (y - low) / height : 0.f;
        // Written as a negation so that NaN lands in band 0 too, before the cast to an integer.
        if (!(t >= 0.f))
            return uint32_t{0};
        return static_cast<uint32_t>(std::min(t, static_cast<float>(bandCount_ - 1)));
    };
    // Walking in x order leaves each band sorted by left edge, which the early exit of the sweep
    // depends on. The remembered positions are renewed here because the sort moved the entries.
    for (size_t i = 0; i < order_.size(); ++i) {
        Slot& slot = slots_[order_[i].slot];
        slot.orderPos = static_cast<uint32_t>(i);
        const b2AABB& box = slot.shape.aabb;
        uint32_t first = bandOf(box.lowerBound.y);
        uint32_t last = bandOf(box.upperBound.y);
        for (uint32_t k = first; k <= last; ++k)
            bands_[k].push_back({box, slot.filter, order_[i].slot, first});
    }
}

void PhysicsWorld::FindTouchingPairs() {
    for (size_t k = 0; k < bandCount_; ++k) {
        const std::vector<SweepBox>& band = bands_[k];
        for (size_t i = 0; i < band.size(); ++i) {
            const SweepBox& a = band[i];
            for (size_t j = i + 1; j < band.size(); ++j) {
                const SweepBox& b = band[j];
                // Later boxes start even farther right, so none of them can reach a.
                if (b.box.lowerBound.x > a.box.upperBound.x)
                    break;
                if (b.box.lowerBound.y > a.box.upperBound.y || b.box.upperBound.y < a.box.lowerBound.y)
                    continue;
                // Boxes in bands 2 to 5 and 4 to 6 meet in bands 4 and 5; testing them just in the
                // higher of their lowest bands, 4, reports the pair once.
                if (std::max(a.lowBand, b.lowBand) != k || !ShouldPair(a.filter, b.filter))
                    continue;
                const Slot& sa = slots_[a.slot];
                const Slot& sb = slots_[b.slot];
                if (sa.shape.Overlaps(sb.shape))
                    Touching(*sa.collider, *sb.collider);
            }
        }
    }
}

void PhysicsWorld::Touching(Collider2D& a, Collider2D& b) {
    uint64_t key = PairKey(a, b);
    // The older collider is side a, so a pair's messages reach the older side first.
    Collider2D* first = &a;
    Collider2D* second = &b;
    if (first->GetInstanceID() > second->GetInstanceID())
        std::swap(first, second);
    bool added = false;
    // The size of contacts_ is the index the push_back below will fill, so the table and the array
    // agree for a new pair.
    uint32_t index = contactIndex_.FindOrAdd(key, static_cast<uint32_t>(contacts_.size()), added);
    if (added) {
        contacts_.push_back({first, second, first->life_, second->life_, first->sleeps_, second->sleeps_, key,
                             stepCount_, false, false});
        return;
    }
    Contact& contact = contacts_[index];
    // This stamp is how UpdateContacts knows the pair still touches.
    contact.seen = stepCount_;
    if (contact.lifeA == first->life_ && contact.lifeB == second->life_)
        return;
    // A side left and came back between steps: the old contact exits before the new one enters.
    if (contact.entered())
        messages_.push_back(MessageOf(contact, Kind::Exit));
    // Taken over after the exit was queued, since that message has to carry the old life numbers.
    contact.lifeA = first->life_;
    contact.lifeB = second->life_;
    contact.sleepsA = first->sleeps_;
    contact.sleepsB = second->sleeps_;
    contact.enteredA = contact.enteredB = false;
}

// Queues a message for each touching contact and an exit for each ended one that was entered,
// while closing the gaps in place. If the middle one of three ends, the third moves to index 1,
// and both its table entry and its message use 1.
void PhysicsWorld::UpdateContacts() {
    size_t kept = 0;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        Contact& c = contacts_[i];
        bool touching = c.seen == stepCount_;
        if (touching)
            messages_.push_back(MessageOf(c, Kind::Touching, static_cast<int>(kept)));
        else if (c.entered())
            messages_.push_back(MessageOf(c, Kind::Exit));
        if (!touching) {
            contactIndex_.Erase(c.key);
            continue;
        }
        if (kept != i) {
            contactIndex_.Set(c.key, static_cast<uint32_t>(kept));
            contacts_[kept] = std::move(c);
        }
        ++kept;
    }
    contacts_.resize(kept);
}

} // namespace engine
