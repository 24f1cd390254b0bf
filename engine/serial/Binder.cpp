/*
 * Checks values of a parsed graph before a codec copies them out, turning each into a node, a
 * string or a primitive, or throwing ReadError with the place that held it. Null comes back as
 * nullptr so that the caller decides: a string or map reads as empty, an enum refuses it. The
 * binder also keeps a table of objects made for shared nodes and a nesting count raised by Level.
 */
#include "engine/serial/Binder.h"

#include "engine/serial/ReadError.h"

#include <string>

namespace engine::serial {

void Binder::Fail(Where where, std::string_view problem) {
    throw ReadError("'" + std::string(where.type) + "." + std::string(where.field) +
                    "': " + std::string(problem));
}

const Node* Binder::Object(const Value& value, std::string_view canonical, Where where) const {
    // Tested before Resolve, which would throw for a primitive without naming the member.
    if (value.kind == ValueKind::Primitive)
        Fail(where, "holds a primitive where '" + std::string(canonical) + "' was expected");
    const Node* node = graph_.Resolve(value);
    if (!node)
        return nullptr;
    // The kind is tested first because `meta` stays 0 in arrays and strings, so MetaOf would give
    // them the first class.
    if (node->kind != NodeKind::Object || graph_.MetaOf(*node).canonical != canonical) {
        std::string found = node->kind == NodeKind::Object  ? graph_.MetaOf(*node).name
                            : node->kind == NodeKind::Array ? "an array"
                                                            : "a string";
        Fail(where, "holds " + found + " where '" + std::string(canonical) + "' was expected");
    }
    return node;
}

const std::string* Binder::Text(const Value& value, Where where) const {
    if (value.kind == ValueKind::Primitive)
        Fail(where, "holds a primitive where a string was expected");
    const Node* node = graph_.Resolve(value);
    if (!node)
        return nullptr;
    if (node->kind != NodeKind::String)
        Fail(where, "holds an object where a string was expected");
    return &node->text;
}

const Value& Binder::Primitive(const Value& value, PrimitiveType type, Where where) const {
    // No conversion is made: an Int16 in the stream is refused for an Int32 field.
    if (value.kind != ValueKind::Primitive || value.primitive != type) {
        std::string found = value.kind == ValueKind::Primitive ? std::string(PrimitiveName(value.primitive))
                            : value.kind == ValueKind::Null    ? "null"
                                                               : "an object";
        Fail(where, "holds " + found + " where " + std::string(PrimitiveName(type)) + " was expected");
    }
    return value;
}

std::shared_ptr<void> Binder::Shared(uint32_t node, const void* kind) const {
    auto it = shared_.find({node, kind});
    return it == shared_.end() ? nullptr : it->second;
}

void Binder::Remember(uint32_t node, const void* kind, std::shared_ptr<void> object) {
    // emplace keeps the first object if the pair is already known.
    shared_.emplace(std::make_pair(node, kind), std::move(object));
}

Binder::Level::Level(Binder& binder) : binder_(binder) {
    if (++binder_.depth_ > binder_.limits_.maxDepth) {
        // A throwing constructor gets no destructor call, so the count is taken back here.
        --binder_.depth_;
        throw ReadError("records nested too deeply");
    }
}

} // namespace engine::serial
