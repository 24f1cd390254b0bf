/*
 * Parses a whole stream into a Graph in one forward pass. ReadGraph runs a Parser, whose Run reads
 * the header and then top-level records until the end mark; ReadClass and ReadArray call
 * ReadRecordValue for nested records, which calls them back one level deeper. Nodes are linked by
 * index, and object references are only collected on the way and checked at the end, since a
 * target may come later. Counts are checked against limits before memory is set aside for them,
 * and parse failures leave as exceptions that ReadGraph turns into a status.
 */
#include "engine/serial/GraphReader.h"

#include "engine/serial/ByteReader.h"
#include "engine/serial/ReadError.h"
#include "engine/serial/TypeName.h"

#include <unordered_set>

namespace engine::serial {
namespace {

// Marks that ReadRecordValue reported no null run; a real run is at most INT32_MAX, so the two
// cannot meet.
constexpr size_t kNoRun = SIZE_MAX;

// Thrown when the root's own class is not allowed. It is not a ReadError, so ReadGraph can report
// WrongType instead of a damaged stream.
struct WrongRoot {
    std::string name;
};

std::string At(size_t offset) {
    return " at byte " + std::to_string(offset);
}

// Good for one Run, which moves the graph out at the end. `allowed` and `limits` are held by
// reference and the bytes as a view, so they must outlive it.
class Parser {
public:
    Parser(std::string_view bytes, const TypeSet& allowed, const ReadLimits& limits)
        : in_(bytes), allowed_(allowed), limits_(limits) {}

    Graph Run() {
        // Every record takes at least a few bytes, so this bounds the reservation by the input.
        graph_.nodes.reserve(in_.remaining() / 16);
        graph_.byId.reserve(in_.remaining() / 16);
        ReadHeader();
        for (;;) {
            size_t at = in_.offset();
            auto type = static_cast<RecordType>(in_.U8());
            if (type == RecordType::MessageEnd)
                break;
            switch (type) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                ReadClass(type, at, 0);
                break;
            case RecordType::BinaryObjectString:
                ReadString();
                break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadArray(type, 0);
                break;
            default:
                throw ReadError("unexpected record " + std::to_string(static_cast<int>(type)) + At(at));
            }
        }
        // Left until here because a reference may come before its object; every id collected must
        // now have a node.
        for (int32_t id : references_) {
            if (!graph_.byId.contains(id))
                throw ReadError("reference to missing object " + std::to_string(id));
        }
        // Called for its check only: it throws when no object has the root id.
        graph_.Root();
        return std::move(graph_);
    }

private:
    void ReadHeader() {
        if (in_.U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            throw ReadError("not a serialized stream");
        graph_.rootId = in_.I32();
        in_.I32();
        int32_t major = in_.I32();
        int32_t minor = in_.I32();
        if (major != 1 || minor != 0)
            throw ReadError("unsupported stream version " + std::to_string(major) + "." +
                            std::to_string(minor));
    }

    void Register(int32_t id, uint32_t node, size_t at) {
        // Objects and libraries share one id space, and emplace runs last so only an id that
        // passed the other tests is stored. Negative ids are accepted, yet a MemberReference
        // cannot name them, as ReadRecordValue wants ids above 0.
        if (id == 0 || libraries_.contains(id) || !graph_.byId.emplace(id, node).second)
            throw ReadError("duplicate or zero object id " + std::to_string(id) + At(at));
    }

    void ReadLibrary() {
        size_t at = in_.offset();
        int32_t id = in_.I32();
        in_.String();
        if (id == 0 || graph_.byId.contains(id) || !libraries_.insert(id).second)
            throw ReadError("duplicate library id " + std::to_string(id) + At(at));
    }

    void CheckLibrary(int32_t id, size_t at) const {
        if (!libraries_.contains(id))
            throw ReadError("unknown library id " + std::to_string(id) + At(at));
    }

    void Budget(size_t items) {
        // totalItems_ never exceeds the limit, so the subtraction cannot wrap, while adding first
        // could. With a limit of 100 and 90 used, 20 items fail because 20 > 10.
        if (items > limits_.maxTotalItems - totalItems_)
            throw ReadError("stream holds too many values");
        totalItems_ += items;
    }

    void ReadTypeInfo(MemberType& type) {
        size_t at = in_.offset();
        // Each kind has its own trailing data: a primitive code, a name, or a name and a library
        // id. The remaining kinds have none, and reading any for them would shift the rest of the
        // stream.
        switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            uint8_t code = in_.U8();
            if (!IsPrimitiveType(code))
                throw ReadError("bad primitive type " + std::to_string(code) + At(at));
            type.primitive = static_cast<PrimitiveType>(code);
            break;
        }
        case BinaryType::SystemClass:
            type.className = std::string(in_.String());
            break;
        case BinaryType::Class:
            type.className = std::string(in_.String());
            CheckLibrary(in_.I32(), at);
            break;
        default:
            break;
        }
    }

    BinaryType ReadBinaryType() {
        size_t at = in_.offset();
        uint8_t code = in_.U8();
        if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            throw ReadError("bad member type " + std::to_string(code) + At(at));
        return static_cast<BinaryType>(code);
    }

    uint32_t ReadClassMeta(RecordType type, size_t at) {
        ClassMeta meta;
        meta.name = std::string(in_.String());
        meta.canonical = CanonicalTypeName(meta.name);
        if (!allowed_.Contains(meta.canonical)) {
            // No node yet means that this is the stream's first object, since NewNode runs after
            // this. If it also has the root id, the stream as a whole is of another type; a bad
            // type further in is an error.
            if (currentId_ == graph_.rootId && graph_.nodes.empty())
                throw WrongRoot{meta.name};
            throw ReadError("unknown record type '" + meta.name + "'" + At(at));
        }
        // Each member takes at least one byte, so a count above what remains cannot be true; this
        // also bounds the reserve and resize below.
        size_t count = in_.Count("member count", std::min(limits_.maxMembers, in_.remaining()));
        meta.memberNames.reserve(count);
        for (size_t i = 0; i < count; ++i)
            meta.memberNames.emplace_back(in_.String());
        meta.memberTypes.resize(count);
        for (auto& member : meta.memberTypes)
            member.binary = ReadBinaryType();
        // A separate pass, because the stream holds all names, then all type bytes, then the extra
        // data.
        for (auto& member : meta.memberTypes)
            ReadTypeInfo(member);
        if (type == RecordType::ClassWithMembersAndTypes)
            CheckLibrary(in_.I32(), at);
        graph_.metas.push_back(std::move(meta));
        return static_cast<uint32_t>(graph_.metas.size() - 1);
    }

    uint32_t NewNode(NodeKind kind, int32_t id, size_t at) {
        // The slot is taken before the contents are read, so children get higher indexes. Callers
        // keep the index, not a reference, because `nodes` may move as it grows.
        graph_.nodes.emplace_back();
        auto index = static_cast<uint32_t>(graph_.nodes.size() - 1);
        graph_.nodes.back().kind = kind;
        graph_.nodes.back().id = id;
        Register(id, index, at);
        return index;
    }

    void CheckDepth(size_t depth, size_t at) const {
        if (depth > limits_.maxDepth)
            throw ReadError("records nested too deeply" + At(at));
    }

    uint32_t ReadClass(RecordType type, size_t at, size_t depth) {
        CheckDepth(depth, at);
        int32_t id = in_.I32();
        uint32_t meta = 0;
        // This form has no member list and names an earlier object whose record carried one.
        if (type == RecordType::ClassWithId) {
            int32_t metaId = in_.I32();
            auto it = metaById_.find(metaId);
            if (it == metaById_.end())
                throw ReadError("class record refers to unknown metadata " + std::to_string(metaId) + At(at));
            meta = it->second;
        } else {
            currentId_ = id;
            meta = ReadClassMeta(type, at);
            // Stored before the members are read, so an object nested in them can already reuse
            // this class.
            if (!metaById_.emplace(id, meta).second)
                throw ReadError("duplicate object id " + std::to_string(id) + At(at));
        }
        uint32_t node = NewNode(NodeKind::Object, id, at);
        graph_.nodes[node].meta = meta;
        size_t count = graph_.metas[meta].memberTypes.size();
        Budget(count);
        // Built aside, since nested records can grow `nodes` and invalidate a reference to this
        // one.
        std::vector<Value> values;
        values.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // Fetched anew on each pass, as a nested class may have grown `metas`.
            const MemberType& member = graph_.metas[meta].memberTypes[i];
            if (member.binary == BinaryType::Primitive)
                values.push_back(ReadPrimitive(member.primitive));
            else
                values.push_back(ReadRecordValue(depth, nullptr));
        }
        graph_.nodes[node].values = std::move(values);
        return node;
    }

    void ReadString() {
        size_t at = in_.offset();
        int32_t id = in_.I32();
        auto text = in_.String();
        // The new node is the last in `nodes`; ReadRecordValue relies on that to find its index.
        uint32_t node = NewNode(NodeKind::String, id, at);
        graph_.nodes[node].text = std::string(text);
    }

    // Fills one member of the Value union, and readers must pick the same one: `u` for UInt64 and
    // DateTime, `d` for Single and Double, `node` for Decimal, and `i` for the rest.
    Value ReadPrimitive(PrimitiveType type) {
        Value v;
        v.kind = ValueKind::Primitive;
        v.primitive = type;
        switch (type) {
        case PrimitiveType::Boolean:
            v.i = in_.U8() != 0;
            break;
        case PrimitiveType::Byte:
            v.i = in_.U8();
            break;
        case PrimitiveType::SByte:
            // The cast keeps the sign: FF gives -1, not 255.
            v.i = static_cast<int8_t>(in_.U8());
            break;
        case PrimitiveType::Char:
            v.i = in_.Char();
            break;
        case PrimitiveType::Int16:
            v.i = in_.I16();
            break;
        case PrimitiveType::UInt16:
            v.i = in_.U16();
            break;
        case PrimitiveType::Int32:
            v.i = in_.I32();
            break;
        case PrimitiveType::UInt32:
            v.i = in_.U32();
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
            v.i = in_.I64();
            break;
        case PrimitiveType::UInt64:
        case PrimitiveType::DateTime:
            v.u = in_.U64();
            break;
        case PrimitiveType::Single:
            v.d = in_.F32();
            break;
        case PrimitiveType::Double:
            v.d = in_.F64();
            break;
        case PrimitiveType::Decimal: {
            size_t at = in_.offset();
            auto text = in_.String();
            if (text.empty() || text.size() > 64)
                throw ReadError("bad decimal" + At(at));
            // The text sits in a node without an id, reached only through v.node. The kind stays
            // Primitive, so Graph::Resolve refuses this value.
            graph_.nodes.emplace_back();
            graph_.nodes.back().kind = NodeKind::String;
            graph_.nodes.back().text = std::string(text);
            v.node = static_cast<uint32_t>(graph_.nodes.size() - 1);
            break;
        }
        default:
            throw ReadError("bad primitive type " + std::to_string(static_cast<int>(type)));
        }
        return v;
    }

    // A value that is a record of its own. Inside arrays `nullRun` receives the length of a
    // multi-null record; elsewhere such records are refused.
    Value ReadRecordValue(size_t depth, size_t* nullRun) {
        // Loops only for library records, which may stand before the value and are no value
        // themselves.
        for (;;) {
            size_t at = in_.offset();
            auto type = static_cast<RecordType>(in_.U8());
            Value v;
            switch (type) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case RecordType::ObjectNull:
                return v;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                if (!nullRun)
                    throw ReadError("null run outside an array" + At(at));
                *nullRun =
                    type == RecordType::ObjectNullMultiple256 ? in_.U8() : in_.Count("null count", INT32_MAX);
                return v;
            case RecordType::MemberReference:
                v.kind = ValueKind::Reference;
                v.id = in_.I32();
                if (v.id <= 0)
                    throw ReadError("bad reference id " + std::to_string(v.id) + At(at));
                references_.push_back(v.id);
                return v;
            case RecordType::BinaryObjectString:
                ReadString();
                v.kind = ValueKind::Node;
                v.node = static_cast<uint32_t>(graph_.nodes.size() - 1);
                return v;
            case RecordType::MemberPrimitiveTyped: {
                uint8_t code = in_.U8();
                if (!IsPrimitiveType(code))
                    throw ReadError("bad primitive type " + std::to_string(code) + At(at));
                return ReadPrimitive(static_cast<PrimitiveType>(code));
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                v.kind = ValueKind::Node;
                // The index comes from the call, because nodes of nested records may follow this
                // one, so the last slot need not be it.
                v.node = ReadClass(type, at, depth + 1);
                return v;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                v.kind = ValueKind::Node;
                v.node = ReadArray(type, depth + 1);
                return v;
            default:
                throw ReadError("unexpected record " + std::to_string(static_cast<int>(type)) + At(at));
            }
        }
    }

    uint32_t ReadArray(RecordType type, size_t depth) {
        // The type byte is already consumed, so one back is where the record starts.
        size_t at = in_.offset() - 1;
        CheckDepth(depth, at);
        int32_t id = in_.I32();
        MemberType item;
        std::vector<int32_t> lengths;
        size_t total = 0;
        if (type == RecordType::BinaryArray) {
            uint8_t shape = in_.U8();
            if (shape > 5)
                throw ReadError("bad array shape " + std::to_string(shape) + At(at));
            size_t rank = in_.Count("array rank", limits_.maxRank);
            if (rank == 0)
                throw ReadError("array of rank 0" + At(at));
            total = 1;
            for (size_t i = 0; i < rank; ++i) {
                size_t length = in_.Count("array length", limits_.maxArrayLength);
                lengths.push_back(static_cast<int32_t>(length));
                // Checked in each round, so the product starts from a value within the limit.
                // Lengths 3 and 4 give 3, then 12; a zero makes the total 0 and it stays 0.
                total = length == 0 ? 0 : total * length;
                if (total > limits_.maxArrayLength)
                    throw ReadError("array too large" + At(at));
            }
            // These shapes carry a lower bound per dimension, which is read past and not kept.
            if (shape >= 3) {
                for (size_t i = 0; i < rank; ++i)
                    in_.I32();
            }
            item.binary = ReadBinaryType();
            ReadTypeInfo(item);
        } else {
            total = in_.Count("array length", limits_.maxArrayLength);
            lengths.push_back(static_cast<int32_t>(total));
            if (type == RecordType::ArraySinglePrimitive) {
                item.binary = BinaryType::Primitive;
                uint8_t code = in_.U8();
                if (!IsPrimitiveType(code))
                    throw ReadError("bad primitive type " + std::to_string(code) + At(at));
                item.primitive = static_cast<PrimitiveType>(code);
            } else {
                item.binary = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            }
        }
        if (item.binary == BinaryType::Primitive) {
            // The lower limit of 1 avoids dividing by zero, and dividing avoids the overflow of
            // total * size. With 4-byte items and 39 bytes left, 39 / 4 is 9, so a total of 10 is
            // refused before the reserve.
            size_t size = std::max<size_t>(PrimitiveSize(item.primitive), 1);
            if (total > in_.remaining() / size)
                throw ReadError("array runs past the end" + At(at));
        }
        Budget(total);
        uint32_t node = NewNode(NodeKind::Array, id, at);
        std::vector<Value> items;
        if (item.binary == BinaryType::Primitive) {
            items.reserve(total);
            for (size_t i = 0; i < total; ++i)
                items.push_back(ReadPrimitive(item.primitive));
        } else {
            // Nothing is reserved here, as a short null run can claim many items. For a total of
            // 5, a string, a run of 3 and a reference bring the size to 1, 4 and 5.
            while (items.size() < total) {
                size_t run = kNoRun;
                Value v = ReadRecordValue(depth, &run);
                if (run == kNoRun)
                    run = 1;
                // Keeps the size from passing `total`. A run of 0 adds nothing, but the loop still
                // ends because every pass consumes input.
                if (run > total - items.size())
                    throw ReadError("null run overflows the array" + At(at));
                items.insert(items.end(), run, v);
            }
        }
        Node& out = graph_.nodes[node];
        out.itemType = std::move(item);
        out.lengths = std::move(lengths);
        out.values = std::move(items);
        return node;
    }

    ByteReader in_;
    const TypeSet& allowed_;
    const ReadLimits& limits_;
    Graph graph_;
    std::unordered_set<int32_t> libraries_;
    // Maps the id of the object whose record held the member list to its index in Graph::metas.
    std::unordered_map<int32_t, uint32_t> metaById_;
    std::vector<int32_t> references_;
    int32_t currentId_ = 0;
    size_t totalItems_ = 0;
};

} // namespace

// On failure the graph stays empty, because it is assigned only after Run returns.
GraphResult ReadGraph(std::string_view bytes, const TypeSet& allowed, const ReadLimits& limits) {
    GraphResult result;
    try {
        result.graph = Parser(bytes, allowed, limits).Run();
        result.status = ReadStatus::Ok;
    } catch (const WrongRoot& wrong) {
        result.status = ReadStatus::WrongType;
        result.message = "the stream holds a '" + wrong.name + "'";
    } catch (const ReadError& error) {
        result.status = ReadStatus::Error;
        result.message = error.what();
    } catch (const std::bad_alloc&) {
        result.status = ReadStatus::Error;
        result.message = "out of memory reading the stream";
    }
    return result;
}

} // namespace engine::serial
