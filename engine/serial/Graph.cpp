/*
 * Follows values to the nodes they stand for, either directly by index or through the id table,
 * and finds class members by name.
 */
#include "engine/serial/Graph.h"

#include "engine/serial/ReadError.h"

namespace engine::serial {

int ClassMeta::MemberIndex(std::string_view name, size_t hint) const {
    // In a pair of key and value, asking for "value" with hint 1 returns 1 without a scan.
    if (hint < memberNames.size() && memberNames[hint] == name)
        return static_cast<int>(hint);
    for (size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

uint32_t Graph::IndexOf(const Value& value) const {
    if (value.kind == ValueKind::Node)
        return value.node;
    if (value.kind == ValueKind::Reference) {
        auto it = byId.find(value.id);
        if (it == byId.end())
            throw ReadError("reference to missing object " + std::to_string(value.id));
        return it->second;
    }
    throw ReadError("a primitive value where an object was expected");
}

const Node* Graph::Resolve(const Value& value) const {
    if (value.kind == ValueKind::Null)
        return nullptr;
    // The pointer goes stale if `nodes` grows, so take it once parsing is done.
    return &nodes[IndexOf(value)];
}

const Node& Graph::Root() const {
    Value root;
    root.kind = ValueKind::Reference;
    root.id = rootId;
    return nodes[IndexOf(root)];
}

} // namespace engine::serial
