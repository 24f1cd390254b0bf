#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Base of everything a Ref<T> can point at. Each live object holds a slot in a generation-checked
// table, so a handle can tell a destroyed object from a live one that reused its memory.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const;
    virtual void setName(std::string name);
    int GetInstanceID() const { return instanceId_; }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    // True for the handle parts of a live object.
    static bool IsAlive(uint32_t slot, uint32_t generation);

private:
    std::string name_;
    uint32_t slot_;
    uint32_t generation_;
    int instanceId_;
};

} // namespace engine
