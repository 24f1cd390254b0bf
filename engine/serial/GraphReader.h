#pragma once

#include "engine/serial/Graph.h"
#include "engine/serial/Nrbf.h"
#include "engine/serial/TypeSet.h"

#include <string>
#include <string_view>

namespace engine::serial {

enum class ReadStatus {
    Ok,
    // A well-formed stream whose root record is of a type the caller did not ask for.
    WrongType,
    Error,
};

struct GraphResult {
    ReadStatus status = ReadStatus::Error;
    std::string message;
    Graph graph;
};

// Parses one stream up to its MessageEnd. Only class records whose canonical type name is in
// `allowed` are accepted; every count, length and nesting level is bounded by the bytes left and
// by `limits`, and a bad stream ends in an Error result, never in a crash.
GraphResult ReadGraph(std::string_view bytes, const TypeSet& allowed, const ReadLimits& limits = {});

} // namespace engine::serial
