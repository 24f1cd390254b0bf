#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Talven::GameCore {

// Base of the content library's single-instance components: every new instance becomes `main`, so
// the most recently constructed one wins. The handle reads null once that instance is destroyed.
template <class T> class MonoBehaviourAssistant : public engine::Behaviour {
public:
    static inline engine::Ref<T> main;

protected:
    MonoBehaviourAssistant() { main = engine::Ref<T>(static_cast<T*>(this)); }
};

} // namespace Talven::GameCore
