/*
 * Turns a queue of objects into one record stream. Finish queues the root and runs each queued
 * write function, which emits its own record and may queue further objects through Reference.
 * Objects, strings, inline values and the library draw ids from one counter, so no number is used
 * twice. Output is append-only, so whatever a record depends on must be written before that record
 * starts.
 */
#include "engine/serial/RecordWriter.h"

namespace engine::serial {

std::string RecordWriter::Finish(const void* root, const void* kind, WriteFn write) {
    out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    // The header names root id 1, which holds because the root is the first to take a number from
    // the counter; then come header id -1 and version 1.0.
    out_.I32(1);
    out_.I32(-1);
    out_.I32(1);
    out_.I32(0);
    Reference(root, kind, write);
    // Writing an object may queue more; the queue grows while it is walked.
    for (size_t i = 0; i < queue_.size(); ++i) {
        // Copied, because the write call may grow the queue and move its elements.
        Pending next = queue_[i];
        next.write(*this, next.id, next.object);
    }
    out_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return out_.Take();
}

int32_t RecordWriter::Reference(const void* object, const void* kind, WriteFn write) {
    // The kind is part of the key because different objects can share an address, such as a record
    // and its first field.
    auto [it, added] = ids_.try_emplace(Key{object, kind}, 0);
    if (added) {
        it->second = ++counter_;
        queue_.push_back({it->second, object, write});
    }
    return it->second;
}

// `metas_` maps a kind to the id of the first object written with its full member list; later
// objects give their own id and then that one.
bool RecordWriter::WriteClassWithId(const void* kind, int32_t id) {
    auto it = metas_.find(kind);
    if (it == metas_.end())
        return false;
    out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
    out_.I32(id);
    out_.I32(it->second);
    return true;
}

void RecordWriter::WriteClassHeader(const void* kind, int32_t id, bool system, std::string_view name,
                                    const std::vector<MemberDecl>& members) {
    // A system class needs the library too when a member is one of our classes, as in a list of
    // records.
    bool needsLibrary = !system;
    for (const auto& m : members)
        needsLibrary = needsLibrary || m.type == BinaryType::Class;
    // Fetched before the record type byte, since the first call writes a whole library record.
    int32_t library = needsLibrary ? LibraryId() : 0;
    metas_.emplace(kind, id);
    out_.U8(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                        : RecordType::ClassWithMembersAndTypes));
    out_.I32(id);
    out_.String(name);
    out_.I32(static_cast<int32_t>(members.size()));
    for (const auto& m : members)
        out_.String(m.name);
    for (const auto& m : members)
        out_.U8(static_cast<uint8_t>(m.type));
    // Names, type codes and extra type details are three separate passes, as the format groups
    // them; types such as String have no details.
    for (const auto& m : members) {
        switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out_.U8(static_cast<uint8_t>(m.primitive));
            break;
        case BinaryType::SystemClass:
            out_.String(m.className);
            break;
        case BinaryType::Class:
            out_.String(m.className);
            out_.I32(library);
            break;
        default:
            break;
        }
    }
    if (!system)
        out_.I32(library);
}

int32_t RecordWriter::LibraryId() {
    // Zero marks the library as not yet written; the counter is incremented before use, so it
    // never hands out 0.
    if (libraryId_ == 0) {
        libraryId_ = ++counter_;
        out_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        out_.I32(libraryId_);
        out_.String(libraryName_);
    }
    return libraryId_;
}

void RecordWriter::NullRun(size_t count) {
    if (count == 0)
        return;
    // A run of 255 still fits the one-byte count, while 256 takes the four-byte form.
    if (count == 1) {
        Null();
    } else if (count < 256) {
        out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        out_.U8(static_cast<uint8_t>(count));
    } else {
        out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        out_.I32(static_cast<int32_t>(count));
    }
}

void RecordWriter::MemberReference(int32_t id) {
    out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
    out_.I32(id);
}

void RecordWriter::String(std::string_view text) {
    // The map keys are views, so the characters behind `text` must stay alive and unchanged while
    // the writer is in use.
    auto [it, added] = strings_.try_emplace(text, 0);
    if (!added) {
        MemberReference(it->second);
        return;
    }
    it->second = ++counter_;
    out_.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
    out_.I32(it->second);
    out_.String(text);
}

} // namespace engine::serial
