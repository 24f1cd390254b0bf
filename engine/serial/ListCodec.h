/*
 * Writes a vector as two linked objects, the list itself and its item array, and reads it back
 * from the parsed graph. Writing a list puts down only a reference; the writer later calls the
 * body function, which in turn queues the array, so nested lists don't recurse on the call stack.
 * Arrays are padded to the capacity a platform list would have, and reading relies on `_size` to
 * drop that padding again.
 */
#pragma once

#include "engine/serial/Codec.h"
#include "engine/serial/RecordCodec.h"

namespace engine::serial {

// Capacity a platform list reaches when its items are added one by one: none, then 4, doubling.
inline size_t ListCapacity(size_t size) {
    // Five items start at 4 and double once to 8; exactly four stay at 4, and an empty list gets a
    // zero-length array.
    size_t capacity = size == 0 ? 0 : 4;
    while (capacity < size)
        capacity *= 2;
    return capacity;
}

// std::vector<T> is written as System.Collections.Generic.List`1: `_items` (an array as long as
// the list's capacity), `_size` and `_version`.
template <class T>
requires(!std::is_same_v<T, bool>) struct Codec<std::vector<T>> {
    using List = std::vector<T>;
    // Tag type only. The array is queued under the same address as its list, so it needs a kind of
    // its own to get a separate id.
    struct Items {};
    static constexpr CodecKind kind = CodecKind::Reference;
    static constexpr bool kSystem = true;

    // The name without any library, used for the allowed set and for checking on read; FullName,
    // with the library, goes into the stream.
    static std::string Name() { return "System.Collections.Generic.List`1[[" + Codec<T>::Name() + "]]"; }
    static std::string FullName(std::string_view library) {
        return "System.Collections.Generic.List`1[[" + QualifiedName<T>(library) + "]]";
    }
    static void Declare(MemberDecl& decl, std::string_view library) {
        decl.type = BinaryType::SystemClass;
        decl.className = FullName(library);
    }
    // Item types are visited only when the name is new, so a record that holds a list of its own
    // type does not recurse forever.
    static void Collect(TypeSet& set) {
        if (set.Add(Name()))
            Codec<T>::Collect(set);
    }

    // The writer keeps the address of `v` until its body is written, so the list must neither move
    // nor die before then.
    static void Write(RecordWriter& w, const List& v) {
        w.MemberReference(w.Reference(&v, KindTag<List>(), &WriteBody));
    }

    static void WriteBody(RecordWriter& w, int32_t id, const void* object) {
        const List& list = *static_cast<const List*>(object);
        if (!w.WriteClassWithId(KindTag<List>(), id)) {
            std::vector<MemberDecl> members(3);
            members[0].name = "_items";
            DeclareItems(members[0], w.libraryName());
            members[1].name = "_size";
            members[2].name = "_version";
            Codec<int32_t>::Declare(members[1], w.libraryName());
            Codec<int32_t>::Declare(members[2], w.libraryName());
            w.WriteClassHeader(KindTag<List>(), id, true, FullName(w.libraryName()), members);
        }
        // The values follow in the order the members were declared: `_items`, `_size`, `_version`.
        w.MemberReference(w.Reference(&list, KindTag<Items>(), &WriteItems));
        w.out().I32(static_cast<int32_t>(list.size()));
        // `_version` repeats the count, as if each item had been added by one call; Read never
        // looks at it.
        w.out().I32(static_cast<int32_t>(list.size()));
    }

    static void Read(Binder& b, const Value& value, List& out, Where where) {
        // Cleared first, so a null value leaves an empty list rather than the old items.
        out.clear();
        const Node* node = b.Object(value, Name(), where);
        if (!node)
            return;
        Binder::Level level(b);
        const ClassMeta& meta = b.graph().MetaOf(*node);
        int itemsAt = meta.MemberIndex("_items", 0);
        // The indexes are used unchecked below, so this counts on Fail not returning.
        int sizeAt = meta.MemberIndex("_size", 1);
        if (itemsAt < 0 || sizeAt < 0)
            Binder::Fail(where, "list without _items or _size");
        int32_t size = 0;
        Codec<int32_t>::Read(b, node->values[sizeAt], size, where);
        const Node* items = b.graph().Resolve(node->values[itemsAt]);
        // A null `_items` counts as length 0, which lets only a `_size` of 0 through.
        size_t length = items ? items->values.size() : 0;
        if (items && items->kind != NodeKind::Array)
            Binder::Fail(where, "list items are not an array");
        // Checked before the resize, so the allocation is bounded by an array the graph really
        // holds. The sign test comes first because a negative size would turn huge in the cast.
        if (size < 0 || static_cast<size_t>(size) > length)
            Binder::Fail(where, "list size " + std::to_string(size) + " outside its items");
        out.resize(static_cast<size_t>(size));
        for (size_t i = 0; i < out.size(); ++i)
            Codec<T>::Read(b, items->values[i], out[i], where);
    }

private:
    static void DeclareItems(MemberDecl& decl, std::string_view library) {
        if constexpr (Codec<T>::kind == CodecKind::Primitive) {
            decl.type = BinaryType::PrimitiveArray;
            decl.primitive = Codec<T>::type;
        } else if constexpr (Codec<T>::kind == CodecKind::String) {
            decl.type = BinaryType::StringArray;
        } else {
            // Items that are lists themselves are declared as a system class, our own records as a
            // class, which also makes the class header carry the library id.
            decl.type = Codec<T>::kSystem ? BinaryType::SystemClass : BinaryType::Class;
            decl.className = Codec<T>::FullName(library) + "[]";
        }
    }

    static void WriteItems(RecordWriter& w, int32_t id, const void* object) {
        const List& list = *static_cast<const List*>(object);
        size_t capacity = ListCapacity(list.size());
        size_t padding = capacity - list.size();
        ByteWriter& out = w.out();
        if constexpr (Codec<T>::kind == CodecKind::Primitive) {
            out.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
            out.I32(id);
            out.I32(static_cast<int32_t>(capacity));
            out.U8(static_cast<uint8_t>(Codec<T>::type));
            for (const T& item : list)
                Codec<T>::Write(w, item);
            // Primitives have no null, so spare slots are filled with default values: 5 items give
            // 3 of them.
            for (size_t i = 0; i < padding; ++i)
                Codec<T>::Write(w, T{});
        } else if constexpr (Codec<T>::kind == CodecKind::String) {
            out.U8(static_cast<uint8_t>(RecordType::ArraySingleString));
            out.I32(id);
            out.I32(static_cast<int32_t>(capacity));
            for (const T& item : list)
                Codec<T>::Write(w, item);
            w.NullRun(padding);
        } else {
            MemberDecl item;
            Codec<T>::Declare(item, w.libraryName());
            // LibraryId may write a library record of its own, so it has to run before the first
            // byte of the array record.
            int32_t library = item.type == BinaryType::Class ? w.LibraryId() : 0;
            out.U8(static_cast<uint8_t>(RecordType::BinaryArray));
            out.I32(id);
            // A single-dimensional array: array type 0, rank 1, then its one length.
            out.U8(0);
            out.I32(1);
            out.I32(static_cast<int32_t>(capacity));
            out.U8(static_cast<uint8_t>(item.type));
            out.String(item.className);
            if (item.type == BinaryType::Class)
                out.I32(library);
            if constexpr (Codec<T>::kind == CodecKind::Inline) {
                for (const T& v : list)
                    Codec<T>::Write(w, v);
                // Inline items are written in place as whole values, so the padding is default
                // values here too, not a null run.
                for (size_t i = 0; i < padding; ++i)
                    Codec<T>::Write(w, T{});
            } else {
                // Nulls are counted and written as one run before the next real item. For {a,
                // null, null, b, null} with capacity 8, a run of 2 precedes b and a final run of 1
                // + 3 = 4 closes the array.
                size_t nulls = 0;
                for (const T& v : list) {
                    if (IsNullValue(v)) {
                        ++nulls;
                        continue;
                    }
                    w.NullRun(nulls);
                    nulls = 0;
                    Codec<T>::Write(w, v);
                }
                w.NullRun(nulls + padding);
            }
        }
    }
};

} // namespace engine::serial
