/*
 * Writes a std::map as the record a platform dictionary leaves in a stream and reads such a record
 * back. Write passes the map to the writer by reference; WriteBody then emits the dictionary's
 * members, with the comparer and the pair array as references to records of their own, and
 * WritePairs puts the pairs in place inside the array. Read goes the same way through the Binder,
 * using only the pairs and ignoring version, comparer and hash size. Collect must name the types
 * of those records, because the graph reader refuses class types outside the set.
 */
#pragma once

#include "engine/serial/Codec.h"
#include "engine/serial/RecordCodec.h"

#include <map>

namespace engine::serial {

// Bucket count a platform dictionary has grown to after `count` additions (0 when empty); only
// cosmetic for readers, which rebuild the table, but it keeps our files shaped like theirs.
size_t DictionaryHashSize(size_t count);

// std::map<K, V> is written as System.Collections.Generic.Dictionary`2 in its serialised form:
// Version, Comparer, HashSize and, when not empty, KeyValuePairs (an array of pairs in place).
template <class K, class V> struct Codec<std::map<K, V>> {
    using Map = std::map<K, V>;
    // Tags that are used only through KindTag, as keys for the writer. They keep apart records
    // that come from the same map: the dictionary and its pair array are both referenced by the
    // map's address, with Map and Pairs as kinds.
    struct Empty {};
    struct Pairs {};
    struct Pair {};
    struct Comparer {};
    static constexpr CodecKind kind = CodecKind::Reference;
    static constexpr bool kSystem = true;

    static std::string Name() { return Generic("Dictionary`2", Codec<K>::Name(), Codec<V>::Name()); }
    // Adds the library to each type argument, while Name leaves it out; Read compares against
    // Name, the canonical form.
    static std::string FullName(std::string_view library) {
        return Generic("Dictionary`2", QualifiedName<K>(library), QualifiedName<V>(library));
    }
    static void Declare(MemberDecl& decl, std::string_view library) {
        decl.type = BinaryType::SystemClass;
        decl.className = FullName(library);
    }
    static void Collect(TypeSet& set) {
        if (!set.Add(Name()))
            return;
        set.Add(Generic("KeyValuePair`2", Codec<K>::Name(), Codec<V>::Name()));
        // Read skips the comparer, but its record is still parsed, so its type must be in the set.
        // The object comparer is accepted here though ComparerName does not produce it.
        for (const char* comparer :
             {"GenericEqualityComparer`1", "EnumEqualityComparer`1", "ObjectEqualityComparer`1"})
            set.Add(Generic(comparer, Codec<K>::Name()));
        Codec<K>::Collect(set);
        Codec<V>::Collect(set);
    }

    static void Write(RecordWriter& w, const Map& v) {
        w.MemberReference(w.Reference(&v, KindTag<Map>(), &WriteBody));
    }

    static void WriteBody(RecordWriter& w, int32_t id, const void* object) {
        const Map& map = *static_cast<const Map*>(object);
        std::string_view library = w.libraryName();
        // An empty dictionary has no KeyValuePairs member, so it is a class of its own shape.
        const void* shape = map.empty() ? KindTag<Empty>() : KindTag<Map>();
        if (!w.WriteClassWithId(shape, id)) {
            std::vector<MemberDecl> members(map.empty() ? 3 : 4);
            members[0].name = "Version";
            Codec<int32_t>::Declare(members[0], library);
            members[1].name = "Comparer";
            members[1].type = BinaryType::SystemClass;
            members[1].className = ComparerName(library);
            members[2].name = "HashSize";
            Codec<int32_t>::Declare(members[2], library);
            if (!map.empty()) {
                members[3].name = "KeyValuePairs";
                members[3].type = BinaryType::SystemClass;
                members[3].className = PairName(library) + "[]";
            }
            w.WriteClassHeader(shape, id, true, FullName(library), members);
        }
        // Values follow in the declared member order. Version is written as the entry count, so a
        // map of 3 writes 3.
        w.out().I32(static_cast<int32_t>(map.size()));
        // One comparer object serves every dictionary of this key type in the stream.
        w.MemberReference(w.Reference(KindTag<Comparer>(), KindTag<Comparer>(), &WriteComparer));
        w.out().I32(static_cast<int32_t>(DictionaryHashSize(map.size())));
        if (!map.empty())
            w.MemberReference(w.Reference(&map, KindTag<Pairs>(), &WritePairs));
    }

    static void Read(Binder& b, const Value& value, Map& out, Where where) {
        // Cleared before the null test, so null, a missing pairs member and null pairs give an
        // empty map.
        out.clear();
        const Node* node = b.Object(value, Name(), where);
        if (!node)
            return;
        // Held to the end of Read, so that maps nested in values count against the depth limit.
        Binder::Level level(b);
        int pairsAt = b.graph().MetaOf(*node).MemberIndex("KeyValuePairs", 3);
        if (pairsAt < 0)
            return;
        const Node* pairs = b.graph().Resolve(node->values[pairsAt]);
        if (!pairs)
            return;
        if (pairs->kind != NodeKind::Array)
            Binder::Fail(where, "dictionary pairs are not an array");
        std::string pairName = Generic("KeyValuePair`2", Codec<K>::Name(), Codec<V>::Name());
        for (const Value& item : pairs->values) {
            const Node* pair = b.Object(item, pairName, where);
            if (!pair)
                Binder::Fail(where, "null dictionary entry");
            const ClassMeta& meta = b.graph().MetaOf(*pair);
            // The hints match the order WritePairs declares; other orders are found by name.
            int keyAt = meta.MemberIndex("key", 0);
            int valueAt = meta.MemberIndex("value", 1);
            if (keyAt < 0 || valueAt < 0)
                Binder::Fail(where, "dictionary entry without key or value");
            K key{};
            V mapped{};
            Codec<K>::Read(b, pair->values[keyAt], key, where);
            Codec<V>::Read(b, pair->values[valueAt], mapped, where);
            // emplace does not replace an entry, so a repeated key shows up as false.
            if (!out.emplace(std::move(key), std::move(mapped)).second)
                Binder::Fail(where, "duplicate dictionary key");
        }
    }

private:
    // Builds names such as
    // System.Collections.Generic.KeyValuePair`2[[System.Int32],[System.String]]: each argument in
    // its own brackets, with commas between.
    template <class... Args> static std::string Generic(std::string_view type, const Args&... args) {
        std::string out = "System.Collections.Generic." + std::string(type) + "[";
        bool first = true;
        for (const std::string& arg : {std::string(args)...}) {
            out += first ? "[" : ",[";
            out += arg;
            out += "]";
            first = false;
        }
        return out + "]";
    }

    static std::string PairName(std::string_view library) {
        return Generic("KeyValuePair`2", QualifiedName<K>(library), QualifiedName<V>(library));
    }

    static std::string ComparerName(std::string_view library) {
        return Generic(std::is_enum_v<K> ? "EnumEqualityComparer`1" : "GenericEqualityComparer`1",
                       QualifiedName<K>(library));
    }

    static void WriteComparer(RecordWriter& w, int32_t id, const void*) {
        // The comparer has no members and is identified by its tag's address, so the object
        // pointer is not used.
        if (!w.WriteClassWithId(KindTag<Comparer>(), id))
            w.WriteClassHeader(KindTag<Comparer>(), id, true, ComparerName(w.libraryName()), {});
    }

    static void WritePairs(RecordWriter& w, int32_t id, const void* object) {
        const Map& map = *static_cast<const Map*>(object);
        std::string_view library = w.libraryName();
        // The pairs' members name our library; it must come before the array that holds them.
        if (!Codec<K>::kSystem || !Codec<V>::kSystem)
            w.LibraryId();
        ByteWriter& out = w.out();
        out.U8(static_cast<uint8_t>(RecordType::BinaryArray));
        out.I32(id);
        // Shape 0, rank 1 and one length; ReadArray expects lower bounds only from shape 3 on.
        out.U8(0);
        out.I32(1);
        out.I32(static_cast<int32_t>(map.size()));
        out.U8(static_cast<uint8_t>(BinaryType::SystemClass));
        out.String(PairName(library));
        // Entries go out in key order, each as a record in place. The member list is written only
        // where WriteClassWithId returns false.
        for (const auto& [key, mapped] : map) {
            int32_t pairId = w.InlineId();
            if (!w.WriteClassWithId(KindTag<Pair>(), pairId)) {
                std::vector<MemberDecl> members(2);
                members[0].name = "key";
                Codec<K>::Declare(members[0], library);
                members[1].name = "value";
                Codec<V>::Declare(members[1], library);
                w.WriteClassHeader(KindTag<Pair>(), pairId, true, PairName(library), members);
            }
            Codec<K>::Write(w, key);
            Codec<V>::Write(w, mapped);
        }
    }
};

} // namespace engine::serial
