#pragma once

#include "engine/serial/Nrbf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::serial {

enum class ValueKind : uint8_t { Null, Primitive, Reference, Node };

// One member or array item as the stream holds it: a null, a primitive, a reference to an object
// id, or an object/array/string record written in place (an index into Graph::nodes).
struct Value {
    ValueKind kind = ValueKind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    union {
        int64_t i = 0;
        uint64_t u;
        double d;
        int32_t id;
        uint32_t node;
    };
};

// Declared type of a class member or of an array's items.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
};

struct ClassMeta {
    std::string name;
    std::string canonical;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;

    // Index of the member called `name`, trying `hint` first (writers keep declaration order);
    // -1 when absent.
    int MemberIndex(std::string_view name, size_t hint) const;
};

enum class NodeKind : uint8_t { Object, Array, String };

struct Node {
    NodeKind kind = NodeKind::Object;
    int32_t id = 0;
    uint32_t meta = 0;         // Object: index into Graph::metas
    std::vector<Value> values; // Object: members in the meta's order; Array: items, row-major
    std::string text;          // String (also the text of a Decimal)
    MemberType itemType;       // Array
    std::vector<int32_t> lengths;
};

// Every record of one stream, ids resolved lazily: references may point forward or backward.
class Graph final {
public:
    int32_t rootId = 0;
    std::vector<Node> nodes;
    std::vector<ClassMeta> metas;
    std::unordered_map<int32_t, uint32_t> byId;

    // The node a value stands for: nullptr for Null; throws ReadError for a primitive or a
    // dangling id.
    const Node* Resolve(const Value& value) const;
    uint32_t IndexOf(const Value& value) const;
    const Node& Root() const;
    const ClassMeta& MetaOf(const Node& node) const { return metas[node.meta]; }
};

} // namespace engine::serial
