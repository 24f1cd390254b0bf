#pragma once

#include "engine/serial/Binder.h"
#include "engine/serial/Graph.h"
#include "engine/serial/Nrbf.h"
#include "engine/serial/RecordWriter.h"
#include "engine/serial/TypeSet.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How each C++ field type maps to the stream. Every Codec<T> gives:
//   kind               how a value sits in a member slot (raw, string, in place, or by reference)
//   kSystem            whether the platform library defines the type
//   Name()             canonical type name, FullName(lib) the written one
//   Declare            the member type a class record declares for it
//   Write / Read       one value in a member slot or an array item
//   Collect            adds the record types a stream of T may hold to a TypeSet
namespace engine::serial {

enum class CodecKind { Primitive, String, Inline, Reference };

template <class T> struct Codec;

// One address per C++ type, used as its identity in the writer's tables.
template <class T> const void* KindTag() {
    static const char tag = 0;
    return &tag;
}

template <class T> std::string QualifiedName(std::string_view library) {
    return Codec<T>::FullName(library) + ", " + std::string(Codec<T>::kSystem ? kSystemLibrary : library);
}

template <class T> bool IsNullValue(const T&) {
    return false;
}

template <class T> struct PrimitiveInfo;

#define RAILFORT_SERIAL_PRIMITIVE(Cpp, Wire, Clr)                                                            \
    template <> struct PrimitiveInfo<Cpp> {                                                                  \
        static constexpr PrimitiveType type = PrimitiveType::Wire;                                           \
        static constexpr std::string_view name = Clr;                                                        \
    };
RAILFORT_SERIAL_PRIMITIVE(bool, Boolean, "System.Boolean")
RAILFORT_SERIAL_PRIMITIVE(uint8_t, Byte, "System.Byte")
RAILFORT_SERIAL_PRIMITIVE(int8_t, SByte, "System.SByte")
RAILFORT_SERIAL_PRIMITIVE(int16_t, Int16, "System.Int16")
RAILFORT_SERIAL_PRIMITIVE(uint16_t, UInt16, "System.UInt16")
RAILFORT_SERIAL_PRIMITIVE(int32_t, Int32, "System.Int32")
RAILFORT_SERIAL_PRIMITIVE(uint32_t, UInt32, "System.UInt32")
RAILFORT_SERIAL_PRIMITIVE(int64_t, Int64, "System.Int64")
RAILFORT_SERIAL_PRIMITIVE(uint64_t, UInt64, "System.UInt64")
RAILFORT_SERIAL_PRIMITIVE(float, Single, "System.Single")
RAILFORT_SERIAL_PRIMITIVE(double, Double, "System.Double")
#undef RAILFORT_SERIAL_PRIMITIVE

template <class T>
concept SerialPrimitive = requires {
    PrimitiveInfo<T>::type;
};

// A record class: `static constexpr std::string_view TypeName` and a member template
// `template <class F> void Describe(F& f)` that calls f("name", field) for each field in order.
template <class T>
concept SerialRecord = std::is_class_v<T> && requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

// An enum names its type with a free function found next to it:
// `constexpr std::string_view SerialTypeName(ItemID) { return "ItemID"; }`.
template <class T>
concept SerialEnum = std::is_enum_v<T> && requires(T v) {
    { SerialTypeName(v) } -> std::convertible_to<std::string_view>;
};

template <SerialPrimitive T> struct Codec<T> {
    static constexpr CodecKind kind = CodecKind::Primitive;
    static constexpr bool kSystem = true;
    static constexpr PrimitiveType type = PrimitiveInfo<T>::type;

    static std::string Name() { return std::string(PrimitiveInfo<T>::name); }
    static std::string FullName(std::string_view) { return Name(); }
    static void Declare(MemberDecl& decl, std::string_view) {
        decl.type = BinaryType::Primitive;
        decl.primitive = type;
    }
    static void Collect(TypeSet&) {}

    static void Write(RecordWriter& w, const T& v) {
        if constexpr (std::is_same_v<T, float>)
            w.out().F32(v);
        else if constexpr (std::is_same_v<T, double>)
            w.out().F64(v);
        else if constexpr (std::is_same_v<T, bool>)
            w.out().U8(v ? 1 : 0);
        else
            w.out().Fixed(static_cast<uint64_t>(v), sizeof(T));
    }

    static void Read(Binder& b, const Value& value, T& out, Where where) {
        const Value& v = b.Primitive(value, type, where);
        if constexpr (std::is_floating_point_v<T>)
            out = static_cast<T>(v.d);
        else if constexpr (std::is_same_v<T, uint64_t>)
            out = v.u;
        else
            out = static_cast<T>(v.i);
    }
};

template <> struct Codec<std::string> {
    static constexpr CodecKind kind = CodecKind::String;
    static constexpr bool kSystem = true;

    static std::string Name() { return "System.String"; }
    static std::string FullName(std::string_view) { return Name(); }
    static void Declare(MemberDecl& decl, std::string_view) { decl.type = BinaryType::String; }
    static void Collect(TypeSet&) {}
    static void Write(RecordWriter& w, const std::string& v) { w.String(v); }
    // A null string reads as empty.
    static void Read(Binder& b, const Value& value, std::string& out, Where where) {
        const std::string* text = b.Text(value, where);
        out = text ? *text : std::string();
    }
};

// Enums are written as the platform writes them: a small record of the enum's type, in place,
// holding the number in `value__`.
template <SerialEnum T> struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;
    static constexpr CodecKind kind = CodecKind::Inline;
    static constexpr bool kSystem = false;

    static std::string Name() { return std::string(SerialTypeName(T{})); }
    static std::string FullName(std::string_view) { return Name(); }
    static void Declare(MemberDecl& decl, std::string_view) {
        decl.type = BinaryType::Class;
        decl.className = Name();
    }
    static void Collect(TypeSet& set) { set.Add(Name()); }

    static void Write(RecordWriter& w, const T& v) {
        int32_t id = w.InlineId();
        if (!w.WriteClassWithId(KindTag<T>(), id)) {
            std::vector<MemberDecl> members(1);
            members[0].name = "value__";
            Codec<Underlying>::Declare(members[0], w.libraryName());
            w.WriteClassHeader(KindTag<T>(), id, false, Name(), members);
        }
        Codec<Underlying>::Write(w, static_cast<Underlying>(v));
    }

    static void Read(Binder& b, const Value& value, T& out, Where where) {
        Underlying number{};
        if (value.kind == ValueKind::Primitive) {
            Codec<Underlying>::Read(b, value, number, where);
        } else {
            const Node* node = b.Object(value, Name(), where);
            if (!node)
                Binder::Fail(where, "holds null where '" + Name() + "' was expected");
            int index = b.graph().MetaOf(*node).MemberIndex("value__", 0);
            if (index < 0)
                Binder::Fail(where, "enum record without value__");
            Codec<Underlying>::Read(b, node->values[index], number, where);
        }
        out = static_cast<T>(number);
    }
};

} // namespace engine::serial
