#pragma once

#include "engine/serial/ByteWriter.h"
#include "engine/serial/Nrbf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::serial {

// Declared type of one class member, as the writer puts it into a class record.
struct MemberDecl {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
};

// Emits the records of one stream the way the platform's formatter lays them out: objects are
// written once, breadth first from the root, and referenced by id everywhere else; the first
// instance of a type carries its member list and later ones point back to it.
class RecordWriter final {
public:
    // Writes the body of a referenced object once its turn comes.
    using WriteFn = void (*)(RecordWriter&, int32_t id, const void* object);

    explicit RecordWriter(std::string_view libraryName) : libraryName_(libraryName) {}

    std::string_view libraryName() const { return libraryName_; }
    ByteWriter& out() { return out_; }

    // Writes the header, the root and everything it reaches, then MessageEnd.
    std::string Finish(const void* root, const void* kind, WriteFn write);

    // Id of `object` (of C++ type `kind`); the first call queues it for writing.
    int32_t Reference(const void* object, const void* kind, WriteFn write);
    // A fresh id for a value written in place (negative, never referenced).
    int32_t InlineId() { return -(++counter_); }

    // Starts an object record. When `kind` was already described in this stream it writes a
    // ClassWithId and returns true; otherwise the caller describes the members with
    // WriteClassHeader.
    bool WriteClassWithId(const void* kind, int32_t id);
    void WriteClassHeader(const void* kind, int32_t id, bool system, std::string_view name,
                          const std::vector<MemberDecl>& members);
    // Id of our record library, written before its first use.
    int32_t LibraryId();

    void Null() { out_.U8(static_cast<uint8_t>(RecordType::ObjectNull)); }
    void NullRun(size_t count);
    void MemberReference(int32_t id);
    // A string object; equal strings of one stream share one record.
    void String(std::string_view text);

private:
    struct Pending {
        int32_t id;
        const void* object;
        WriteFn write;
    };
    struct Key {
        const void* object;
        const void* kind;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.object) * 31 + std::hash<const void*>()(k.kind);
        }
    };

    std::string_view libraryName_;
    ByteWriter out_;
    int32_t counter_ = 0;
    int32_t libraryId_ = 0;
    std::vector<Pending> queue_;
    std::unordered_map<Key, int32_t, KeyHash> ids_;
    std::unordered_map<const void*, int32_t> metas_;
    std::unordered_map<std::string_view, int32_t> strings_;
};

} // namespace engine::serial
