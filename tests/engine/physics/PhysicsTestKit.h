/*
 * Shared helpers for the physics tests: MakeThing builds an object with collider, optional body
 * and message log, Step advances the engine, and the test then reads the log's counters. Creation
 * sends no step of its own, so a test can still change layers or flags before the first one.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <optional>
#include <string>
#include <vector>

namespace physics_test {

// Counts the trigger messages its object receives and logs them with the other side's name.
class TriggerLog : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("enter", other, enter); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("stay", other, stay); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("exit", other, exit); }

    int enter = 0;
    int stay = 0;
    int exit = 0;
    // One entry per message in order of arrival, such as "enter rock"; the name is the other
    // collider's, not its body's.
    std::vector<std::string> lines;

private:
    void Note(const char* what, engine::Collider2D& other, int& count) {
        ++count;
        lines.push_back(std::string(what) + " " + other.name());
    }
};

// An object at (x, y) with an optional body and a circle or box collider.
struct Thing {
    engine::GameObject* go = nullptr;
    engine::Collider2D* collider = nullptr;
    // Null when the object was made without a body.
    engine::Rigidbody2D* body = nullptr;
    TriggerLog* log = nullptr;
};

// Pass nullopt for a bare collider. That differs from a static body, and the trigger tests cover
// both.
inline Thing MakeThing(const std::string& name, float x, float y, bool trigger,
                       std::optional<engine::RigidbodyType2D> body, bool box = false) {
    Thing t;
    t.go = engine::GameObject::Create(name);
    t.go->transform().SetPosition({x, y, 0.f});
    if (body) {
        t.body = t.go->AddComponent<engine::Rigidbody2D>();
        t.body->SetBodyType(*body);
        // Without gravity a dynamic body stays where it was placed, so overlaps last as long as
        // the test needs.
        t.body->SetGravityScale(0.f);
    }
    if (box)
        t.collider = t.go->AddComponent<engine::BoxCollider2D>();
    else
        t.collider = t.go->AddComponent<engine::CircleCollider2D>();
    t.collider->SetIsTrigger(trigger);
    t.log = t.go->AddComponent<TriggerLog>();
    return t;
}

// One frame that holds exactly one physics step.
inline void Step() {
    engine::Runtime::Step(engine::Time::fixedDeltaTime);
}

inline void Steps(int n) {
    for (int i = 0; i < n; ++i)
        Step();
}

} // namespace physics_test
