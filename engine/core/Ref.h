#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// A handle to an engine object that reads as null once the object is destroyed. The only way to
// keep another object or component across frames; raw pointers live only inside one call.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref(T& p) { Reset(&p); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.get()); }

    T* get() const { return ptr_ && Object::IsAlive(slot_, gen_) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p)
            throw std::logic_error(std::string("null Ref<") + typeid(T).name() + "> dereferenced");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            const Object* o = p;
            slot_ = o->slot();
            gen_ = o->generation();
        } else {
            slot_ = gen_ = 0;
        }
    }

    // Two handles are equal when both are null or both name the same live object.
    template <class U> bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(AsObject()) == static_cast<const void*>(o.AsObject());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    const Object* AsObject() const { return get(); }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

} // namespace engine
