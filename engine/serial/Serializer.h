#pragma once

#include "engine/serial/Codec.h"
#include "engine/serial/DictionaryCodec.h"
#include "engine/serial/GraphReader.h"
#include "engine/serial/LibraryName.h"
#include "engine/serial/ListCodec.h"
#include "engine/serial/ReadError.h"
#include "engine/serial/RecordCodec.h"

#include <new>
#include <string>
#include <string_view>

// Saved records in the .NET binary formatter stream format (MS-NRBF).
//
// A record type declares its fields once, in order, and both directions use that declaration:
//
//     struct StarLevel {
//         static constexpr std::string_view TypeName = "StarLevel";
//         int32_t level = 0;
//         int32_t starAmount = 0;
//         template <class F> void Describe(F& f) { f("level", level); f("starAmount", starAmount); }
//     };
//
// Field types: bool, the fixed-size integers, float, double, std::string (null reads as ""),
// enums with a SerialTypeName function, records by value (null reads as a fresh record),
// std::shared_ptr of a record or list (null stays null; one object referenced twice is written
// once and read back as one object), std::vector<T> (List`1) and std::map<K, V> (Dictionary`2).
namespace engine::serial {

template <class T>
concept SerialRoot = Codec<T>::kind == CodecKind::Reference;

template <SerialRoot T> std::string Serialize(const T& root, std::string_view libraryName = LibraryName()) {
    RecordWriter writer(libraryName);
    return writer.Finish(&root, KindTag<T>(), &Codec<T>::WriteBody);
}

template <class T> struct ReadResult {
    ReadStatus status = ReadStatus::Error;
    std::string message;
    T value{};

    bool ok() const { return status == ReadStatus::Ok; }
};

// Every record type a stream rooted at T may hold.
template <SerialRoot T> const TypeSet& KnownTypes() {
    static const TypeSet types = [] {
        TypeSet set;
        Codec<T>::Collect(set);
        return set;
    }();
    return types;
}

template <SerialRoot T> ReadResult<T> Deserialize(std::string_view bytes, const ReadLimits& limits = {}) {
    ReadResult<T> result;
    GraphResult parsed = ReadGraph(bytes, KnownTypes<T>(), limits);
    result.status = parsed.status;
    result.message = std::move(parsed.message);
    if (parsed.status != ReadStatus::Ok)
        return result;
    const Graph& graph = parsed.graph;
    const Node& root = graph.Root();
    if (root.kind != NodeKind::Object || graph.MetaOf(root).canonical != Codec<T>::Name()) {
        result.status = ReadStatus::WrongType;
        result.message = "the stream does not hold a '" + Codec<T>::Name() + "'";
        return result;
    }
    try {
        Binder binder(graph, limits);
        Value rootValue;
        rootValue.kind = ValueKind::Reference;
        rootValue.id = graph.rootId;
        Codec<T>::Read(binder, rootValue, result.value, Where{"stream", "root"});
    } catch (const ReadError& error) {
        result.status = ReadStatus::Error;
        result.message = error.what();
        result.value = T{};
    } catch (const std::bad_alloc&) {
        result.status = ReadStatus::Error;
        result.message = "out of memory reading the stream";
        result.value = T{};
    }
    return result;
}

} // namespace engine::serial
