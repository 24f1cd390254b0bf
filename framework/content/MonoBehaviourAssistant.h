#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Talven::GameCore {

// Base of the content library's single-instance components: every new instance becomes `main`, so
// the most recently constructed one wins. The handle reads null once that instance is destroyed.
template <class T> class MonoBehaviourAssistant : public engine::Behaviour {
public:
    // Holds the instance as its base while it is still being constructed; it is a T by the time
    // anyone can read it.
    class Newest {
    public:
        T* get() const { return static_cast<T*>(ref_.get()); }
        T* operator->() const { return static_cast<T*>(ref_.operator->()); }
        explicit operator bool() const { return static_cast<bool>(ref_); }

    private:
        friend class MonoBehaviourAssistant;
        engine::Ref<engine::Behaviour> ref_;
    };

    static inline Newest main;

protected:
    MonoBehaviourAssistant() { main.ref_ = engine::Ref<engine::Behaviour>(static_cast<engine::Behaviour*>(this)); }
};

} // namespace Talven::GameCore
