#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Collider2D;

// The base of every game script: the engine calls its hooks when the object wakes, each frame, on
// trigger contacts and on application events, and it runs routines and delayed calls.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enabledState_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine at once up to its first wait. The routine belongs to this behaviour: it ends
    // when the object is deactivated or destroyed (disabling the behaviour does not end it).
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

    // Delayed calls by name, on scaled time. The name must be registered with RegisterInvokable.
    void Invoke(std::string_view method, float seconds);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    bool hasStarted() const { return started_; }
    bool hasAwoken() const { return awoken_; }

protected:
    void RegisterInvokable(std::string name, std::function<void()> call);
    template <class T> void RegisterInvokable(std::string name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        RegisterInvokable(std::move(name), [self, method] { (self->*method)(); });
    }

private:
    friend class ObjectLifecycle;
    friend class InvokeScheduler;
    friend class LifecycleAccess;
    void InvokeNow(const std::string& method);
    std::map<std::string, std::function<void()>, std::less<>> invokables_;
    size_t registryIndex_ = 0;
    bool enabled_ = true;
    bool enabledState_ = false; // OnEnable called and OnDisable not yet
    bool awoken_ = false;
    bool started_ = false;
};

} // namespace engine
