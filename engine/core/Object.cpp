#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations{0}; // slot 0 is never handed out, so a default Ref is dead
    // A slot's entry is the generation of its live object; destroying the object bumps it.
    std::vector<uint32_t> free;
    int nextInstanceId = 1;
};

SlotTable& Table() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* table = new SlotTable();
    return *table;
}

} // namespace

Object::Object() {
    auto& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.generations.size());
        t.generations.push_back(0);
    }
    generation_ = t.generations[slot_];
    instanceId_ = t.nextInstanceId++;
}

Object::~Object() {
    auto& t = Table();
    ++t.generations[slot_];
    t.free.push_back(slot_);
}

const std::string& Object::name() const {
    return name_;
}
void Object::setName(std::string name) {
    name_ = std::move(name);
}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
    auto& t = Table();
    return slot != 0 && slot < t.generations.size() && t.generations[slot] == generation;
}

} // namespace engine
