#pragma once

#include "engine/serial/Codec.h"

#include <memory>

namespace engine::serial {

// The visitors a record's Describe is called with; each one sees every field once, in order.
struct DeclareVisitor {
    std::vector<MemberDecl>& members;
    std::string_view library;
    template <class F> void operator()(std::string_view name, F&) {
        members.emplace_back();
        members.back().name = name;
        Codec<F>::Declare(members.back(), library);
    }
};

struct WriteVisitor {
    RecordWriter& writer;
    template <class F> void operator()(std::string_view, F& field) { Codec<F>::Write(writer, field); }
};

struct ReadVisitor {
    Binder& binder;
    const Node& node;
    const ClassMeta& meta;
    std::string_view type;
    size_t next = 0;
    template <class F> void operator()(std::string_view name, F& field) {
        // A member the stream lacks keeps the value the record was constructed with.
        int index = meta.MemberIndex(name, next++);
        if (index >= 0)
            Codec<F>::Read(binder, node.values[index], field, Where{type, name});
    }
};

struct CollectVisitor {
    TypeSet& set;
    template <class F> void operator()(std::string_view, F&) { Codec<F>::Collect(set); }
};

template <SerialRecord T> struct Codec<T> {
    static constexpr CodecKind kind = CodecKind::Reference;
    static constexpr bool kSystem = false;

    static std::string Name() { return std::string(T::TypeName); }
    static std::string FullName(std::string_view) { return Name(); }
    static void Declare(MemberDecl& decl, std::string_view) {
        decl.type = BinaryType::Class;
        decl.className = Name();
    }

    static void Collect(TypeSet& set) {
        if (!set.Add(Name()))
            return;
        T sample{};
        CollectVisitor visitor{set};
        sample.Describe(visitor);
    }

    static void Write(RecordWriter& w, const T& v) {
        w.MemberReference(w.Reference(&v, KindTag<T>(), &WriteBody));
    }

    static void WriteBody(RecordWriter& w, int32_t id, const void* object) {
        // Describe is one declaration for both directions, so it takes the record mutably; the
        // writing visitors only read the fields.
        T& record = const_cast<T&>(*static_cast<const T*>(object));
        if (!w.WriteClassWithId(KindTag<T>(), id)) {
            std::vector<MemberDecl> members;
            DeclareVisitor declare{members, w.libraryName()};
            record.Describe(declare);
            w.WriteClassHeader(KindTag<T>(), id, false, Name(), members);
        }
        WriteVisitor write{w};
        record.Describe(write);
    }

    // A null reads as a freshly constructed record.
    static void Read(Binder& b, const Value& value, T& out, Where where) {
        const Node* node = b.Object(value, Name(), where);
        if (!node) {
            out = T{};
            return;
        }
        Binder::Level level(b);
        ReadVisitor visitor{b, *node, b.graph().MetaOf(*node), T::TypeName};
        out.Describe(visitor);
    }
};

// A reference that may be null or shared: two fields holding one object are written once, and
// read back as one object again.
template <class T>
requires(Codec<T>::kind == CodecKind::Reference) struct Codec<std::shared_ptr<T>> {
    static constexpr CodecKind kind = CodecKind::Reference;
    static constexpr bool kSystem = Codec<T>::kSystem;

    static std::string Name() { return Codec<T>::Name(); }
    static std::string FullName(std::string_view library) { return Codec<T>::FullName(library); }
    static void Declare(MemberDecl& decl, std::string_view library) { Codec<T>::Declare(decl, library); }
    static void Collect(TypeSet& set) { Codec<T>::Collect(set); }

    static void Write(RecordWriter& w, const std::shared_ptr<T>& v) {
        if (v)
            Codec<T>::Write(w, *v);
        else
            w.Null();
    }

    static void Read(Binder& b, const Value& value, std::shared_ptr<T>& out, Where where) {
        if (value.kind == ValueKind::Null) {
            out.reset();
            return;
        }
        uint32_t node = b.graph().IndexOf(value);
        if (auto known = b.Shared(node, KindTag<T>())) {
            out = std::static_pointer_cast<T>(known);
            return;
        }
        // Known before it is filled, so a cycle back to it ends here.
        auto made = std::make_shared<T>();
        b.Remember(node, KindTag<T>(), made);
        Codec<T>::Read(b, value, *made, where);
        out = std::move(made);
    }
};

template <class T> bool IsNullValue(const std::shared_ptr<T>& v) {
    return !v;
}

} // namespace engine::serial
