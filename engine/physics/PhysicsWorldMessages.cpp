#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

bool PhysicsWorld::Present(const Ref<Collider2D>& ref, uint32_t life) const {
    Collider2D* c = ref.get();
    if (!c || c->slot_ < 0 || c->life_ != life || c->gameObject().isDestroyPending())
        return false;
    // A body destroyed since the step has been cleared from the slot.
    const Rigidbody2D* body = slots_[static_cast<size_t>(c->slot_)].filter.body;
    return !body || body->inSimulation();
}

bool PhysicsWorld::Receives(const Ref<Collider2D>& ref, uint32_t life) {
    Collider2D* c = ref.get();
    return c && c->life_ == life && c->gameObject().activeInHierarchy() &&
           !c->gameObject().isDestroyPending();
}

void PhysicsWorld::SendMessages() {
    struct Sending {
        bool& flag;
        explicit Sending(bool& f) : flag(f) { flag = true; }
        ~Sending() { flag = false; }
    } sending(sending_);
    for (const Message& m : messages_) {
        if (m.kind == Kind::Exit)
            SendExit(m);
        else
            SendContact(m);
    }
    messages_.clear();
}

void PhysicsWorld::SendContact(const Message& m) {
    auto valid = [this, &m] {
        return Present(m.a, m.lifeA) && Present(m.b, m.lifeB);
    };
    if (!valid())
        return;
    if (m.contact >= 0)
        contacts_[static_cast<size_t>(m.contact)].entered = true;
    Deliver(*m.a, *m.b, m.kind, valid);
    if (valid())
        Deliver(*m.b, *m.a, m.kind, valid);
}

void PhysicsWorld::SendExit(const Message& m) {
    auto toA = [&m] {
        return Receives(m.a, m.lifeA) && m.b;
    };
    if (toA())
        Deliver(*m.a, *m.b, Kind::Exit, toA);
    auto toB = [&m] {
        return Receives(m.b, m.lifeB) && m.a;
    };
    if (toB())
        Deliver(*m.b, *m.a, Kind::Exit, toB);
}

void PhysicsWorld::Collect(Targets& targets, Collider2D& c) {
    GameObject& go = c.gameObject();
    Rigidbody2D* body = c.attachedRigidbody();
    GameObject* bodyObject = body && &body->gameObject() != &go ? &body->gameObject() : nullptr;
    if (targets.object == &go && targets.objectVersion == go.componentVersion() &&
        targets.bodyObject == bodyObject &&
        (!bodyObject || targets.bodyVersion == bodyObject->componentVersion()))
        return;
    targets.list.clear();
    targets.object = &go;
    targets.objectVersion = go.componentVersion();
    targets.bodyObject = bodyObject;
    targets.bodyVersion = bodyObject ? bodyObject->componentVersion() : 0;
    for (GameObject* owner : {&go, bodyObject}) {
        if (!owner)
            continue;
        // The physics components' own hooks are empty; leaving them out saves most calls.
        for (const auto& component : owner->components())
            if (auto* b = dynamic_cast<Behaviour*>(component.get());
                b && !dynamic_cast<Collider2D*>(b) && !dynamic_cast<Rigidbody2D*>(b))
                targets.list.emplace_back(b);
    }
}

template <class Valid> void PhysicsWorld::Deliver(Collider2D& to, Collider2D& other, Kind kind, Valid valid) {
    Targets& targets = to.slot_ >= 0 ? slots_[static_cast<size_t>(to.slot_)].targets : scratch_;
    Collect(targets, to);
    if (targets.list.empty())
        return;
    // A copy: handlers may add or remove colliders, which moves the slots.
    delivering_ = targets.list;
    // Handlers may kill, disable or pool either side: every call checks the pair again first.
    for (size_t i = 0; i < delivering_.size(); ++i) {
        if (!valid())
            return;
        Behaviour* b = delivering_[i].get();
        if (!b)
            continue;
        switch (kind) {
        case Kind::Enter:
            b->OnTriggerEnter2D(other);
            break;
        case Kind::Stay:
            b->OnTriggerStay2D(other);
            break;
        case Kind::Exit:
            b->OnTriggerExit2D(other);
            break;
        }
    }
}

} // namespace engine
