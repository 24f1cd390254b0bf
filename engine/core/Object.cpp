/*
 * Gives each object a slot and a generation that identify it even after its memory is gone. Slots
 * are reused, so retiring raises the slot's generation and pairs recorded earlier stop matching.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct SlotTable {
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
        slot_ = static_cast<uint32_t>(Generations().size());
        Generations().push_back(0);
    }
    generation_ = Generations()[slot_];
    instanceId_ = t.nextInstanceId++;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor calls this again after an early Retire; a second pass would list the slot as
    // free twice.
    if (retired_)
        return;
    retired_ = true;
    ++Generations()[slot_];
    Table().free.push_back(slot_);
}

const std::string& Object::name() const {
    return name_;
}
void Object::setName(std::string name) {
    name_ = std::move(name);
}

} // namespace engine
