#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

    // True for the handle parts of a live object. Inline: every handle read comes through here.
    static bool IsAlive(uint32_t slot, uint32_t generation) {
        const auto& g = Generations();
        return slot != 0 && slot < g.size() && g[slot] == generation;
    }

private:
    friend class Remains;
    // Ends the object's life for every handle now, ahead of its deletion.
    void Retire();

    // A slot's entry is the generation of its live object; destroying the object bumps it. Slot 0
    // is never handed out, so a default handle is dead. Never destroyed: objects that outlive main
    // still reach it from their destructors.
    static std::vector<uint32_t>& Generations() {
        static auto* generations = new std::vector<uint32_t>{0};
        return *generations;
    }

    std::string name_;
    uint32_t slot_;
    uint32_t generation_;
    int instanceId_;
    bool retired_ = false;
};

} // namespace engine
