#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Wire constants of the .NET binary formatter stream (MS-NRBF) that our saved records use.
namespace engine::serial {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Fixed byte size of a primitive on the wire; 0 for the variable ones (Char, Decimal) and for
// values that are not primitives at all.
size_t PrimitiveSize(PrimitiveType type);
bool IsPrimitiveType(uint8_t code);
std::string_view PrimitiveName(PrimitiveType type);

inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kDefaultLibraryName =
    "railfort, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Bounds on what a reader accepts from a stream; each one is far above what a save file holds.
struct ReadLimits {
    size_t maxDepth = 64;
    size_t maxMembers = 1024;
    size_t maxArrayLength = size_t{1} << 20;
    size_t maxTotalItems = size_t{1} << 22;
    size_t maxRank = 8;
};

} // namespace engine::serial
