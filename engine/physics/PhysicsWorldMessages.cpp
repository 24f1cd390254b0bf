#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameCall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Remains.h"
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

bool PhysicsWorld::Receives(const Ref<Collider2D>& ref, uint32_t sleeps) {
    Collider2D* c = ref.get();
    return c && c->sleeps_ == sleeps && c->gameObject().activeInHierarchy() &&
           !c->gameObject().isDestroyPending();
}

void PhysicsWorld::SendMessages() {
    {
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
        ReleaseRemnants();
    }
    // Work that handlers put off; it may put off more, which then runs at once.
    std::vector<std::function<void()>> work;
    work.swap(afterMessages_);
    for (auto& w : work)
        w();
}

void PhysicsWorld::AfterMessages(std::function<void()> work) {
    if (sending_)
        afterMessages_.push_back(std::move(work));
    else
        work();
}

Collider2D* PhysicsWorld::Named(const Ref<Collider2D>& ref, int id) const {
    if (Collider2D* c = ref.get())
        return c;
    for (const Remnant& r : remnants_)
        if (r.id == id)
            return r.collider;
    return nullptr;
}

void PhysicsWorld::ReleaseRemnants() {
    // Destroyed before this step: its contacts became exits in it, and those went out just now.
    std::erase_if(remnants_, [this](const Remnant& r) {
        if (r.step >= stepCount_)
            return false;
        Remains::Release(*r.collider);
        return true;
    });
}

void PhysicsWorld::SendContact(const Message& m) {
    auto valid = [this, &m] {
        return Present(m.a, m.lifeA) && Present(m.b, m.lifeB);
    };
    if (!valid())
        return;
    // The contact list stays put while messages go out; only flags change.
    Contact& c = contacts_[static_cast<size_t>(m.contact)];
    Hook hookA = c.enteredA ? Hook::Stay : Hook::Enter;
    c.enteredA = true;
    bool checked = true;
    if (!Deliver(*m.a, *m.b, hookA, valid, checked) || (!checked && !valid()))
        return;
    Hook hookB = c.enteredB ? Hook::Stay : Hook::Enter;
    c.enteredB = true;
    checked = true;
    Deliver(*m.b, *m.a, hookB, valid, checked);
}

void PhysicsWorld::SendExit(const Message& m) {
    // The older side's id is the key's high half. A side destroyed during these messages is held
    // by them, so both pointers stay good to the end.
    Collider2D* a = Named(m.a, static_cast<int>(m.key >> 32));
    Collider2D* b = Named(m.b, static_cast<int>(m.key & 0xffffffffu));
    if (!a || !b)
        return;
    auto toA = [&m] {
        return Receives(m.a, m.sleepsA);
    };
    bool checked = true;
    if (m.toA && toA())
        Deliver(*a, *b, Hook::Exit, toA, checked);
    auto toB = [&m] {
        return Receives(m.b, m.sleepsB);
    };
    checked = true;
    if (m.toB && toB())
        Deliver(*b, *a, Hook::Exit, toB, checked);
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

template <class Valid>
bool PhysicsWorld::Deliver(Collider2D& to, Collider2D& other, Hook hook, Valid valid, bool& checked) {
    Targets& targets = to.slot_ >= 0 ? slots_[static_cast<size_t>(to.slot_)].targets : scratch_;
    Collect(targets, to);
    if (targets.list.empty())
        return true;
    // A copy: handlers may add or remove colliders, which moves the slots.
    delivering_ = targets.list;
    for (const Ref<Behaviour>& target : delivering_) {
        Behaviour* b = target.get();
        if (!b)
            continue;
        // Handlers may kill, disable or pool either side: the pair is checked again after each.
        if (!checked && !valid())
            return false;
        checked = false;
        switch (hook) {
        case Hook::Enter:
            CallGame(b, "OnTriggerEnter2D", [b, &other] { b->OnTriggerEnter2D(other); });
            break;
        case Hook::Stay:
            CallGame(b, "OnTriggerStay2D", [b, &other] { b->OnTriggerStay2D(other); });
            break;
        case Hook::Exit:
            CallGame(b, "OnTriggerExit2D", [b, &other] { b->OnTriggerExit2D(other); });
            break;
        }
    }
    return true;
}

} // namespace engine
