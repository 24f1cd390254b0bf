#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

bool PhysicsWorld::Present(const Ref<Collider2D>& ref, uint32_t life) {
    Collider2D* c = ref.get();
    if (!c || c->slot_ < 0 || c->life_ != life || c->gameObject().isDestroyPending())
        return false;
    Rigidbody2D* body = c->attachedRigidbody();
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
    // Contacts that ended between steps report first; exits queued from here on wait for the next.
    std::vector<Message> late;
    late.swap(lateExits_);
    for (const Message& m : late)
        SendExit(m);
    for (const Message& m : messages_) {
        if (m.kind == Kind::Exit)
            SendExit(m);
        else
            SendContact(m);
    }
    messages_.clear();
}

void PhysicsWorld::SendContact(const Message& m) {
    auto valid = [&m] {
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

void PhysicsWorld::CollectTargets(GameObject& go) {
    for (const auto& component : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get()))
            targets_.emplace_back(b);
}

template <class Valid> void PhysicsWorld::Deliver(Collider2D& to, Collider2D& other, Kind kind, Valid valid) {
    targets_.clear();
    GameObject& go = to.gameObject();
    CollectTargets(go);
    if (Rigidbody2D* body = to.attachedRigidbody(); body && &body->gameObject() != &go)
        CollectTargets(body->gameObject());
    // Handlers may kill, disable or pool either side: every call checks the pair again first.
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (!valid())
            return;
        Behaviour* b = targets_[i].get();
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
