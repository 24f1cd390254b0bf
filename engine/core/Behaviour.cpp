/*
 * Connects a script object to the schedulers that run its routines and delayed calls, and to the
 * lifecycle that tracks its enabled state. Delayed calls travel by name: RegisterInvokable stores
 * the function, Invoke schedules the name, and InvokeNow looks it up again to run it.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/RoutineScheduler.h"

#include <stdexcept>

namespace engine {

Behaviour::Behaviour() = default;

// The members still exist while this body runs, so the schedulers let go of the object before
// invokables_ is destroyed.
Behaviour::~Behaviour() {
    RoutineScheduler::StopAll(*this);
    InvokeScheduler::CancelAll(*this);
    ObjectLifecycle::UnregisterBehaviour(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    ObjectLifecycle::Sync(*this, false);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // Only the object's activity counts, so a disabled behaviour on an active object can still
    // start routines.
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                        "' is inactive!");
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine handle) {
    if (handle)
        RoutineScheduler::Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    RoutineScheduler::StopAll(*this);
}

void Behaviour::RegisterInvokable(std::string name, std::function<void()> call) {
    // Registering a name again replaces its earlier call.
    invokables_[std::move(name)] = std::move(call);
}

void Behaviour::Invoke(std::string_view method, float seconds) {
    // Failing here shows a misspelt name to the caller, whereas InvokeNow skips unknown names
    // silently.
    if (invokables_.find(method) == invokables_.end())
        throw std::logic_error("Invoke: " + name() + " has no invokable method '" + std::string(method) +
                               "'");
    InvokeScheduler::Schedule(*this, method, seconds);
}

void Behaviour::CancelInvoke(std::string_view method) {
    InvokeScheduler::Cancel(*this, method);
}
void Behaviour::CancelInvoke() {
    InvokeScheduler::CancelAll(*this);
}
bool Behaviour::IsInvoking(std::string_view method) const {
    return InvokeScheduler::IsPending(*this, method);
}

void Behaviour::InvokeNow(const std::string& method) {
    auto it = invokables_.find(method);
    if (it != invokables_.end())
        it->second();
}

} // namespace engine
