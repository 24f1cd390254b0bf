#pragma once

#include "engine/serial/Graph.h"
#include "engine/serial/Nrbf.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace engine::serial {

// Where a value sits, for error messages: the record type and the member name.
struct Where {
    std::string_view type;
    std::string_view field;
};

// State of binding one parsed stream to C++ records: the graph, the objects already made for
// shared references, and the nesting depth.
class Binder final {
public:
    Binder(const Graph& graph, const ReadLimits& limits) : graph_(graph), limits_(limits) {}

    const Graph& graph() const { return graph_; }

    // The object node of `value` after checking that it is a `canonical` record; nullptr for null.
    const Node* Object(const Value& value, std::string_view canonical, Where where) const;
    // The string text of `value`; nullptr for null.
    const std::string* Text(const Value& value, Where where) const;
    // The primitive of `value`, which must be of `type`.
    const Value& Primitive(const Value& value, PrimitiveType type, Where where) const;

    // The object already made for `node` as C++ type `kind`, if any.
    std::shared_ptr<void> Shared(uint32_t node, const void* kind) const;
    void Remember(uint32_t node, const void* kind, std::shared_ptr<void> object);

    // Counts one level of nesting for as long as it lives.
    class Level final {
    public:
        explicit Level(Binder& binder);
        ~Level() { --binder_.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Binder& binder_;
    };

    [[noreturn]] static void Fail(Where where, std::string_view problem);

private:
    const Graph& graph_;
    const ReadLimits& limits_;
    size_t depth_ = 0;
    std::map<std::pair<uint32_t, const void*>, std::shared_ptr<void>> shared_;
};

} // namespace engine::serial
