#pragma once

#include "engine/sdk/ServiceSettings.h"

namespace engine::sdk {

enum class LoadResult { Failed, NoFill, Filled };

// The outcome of the next load of a format: its scripted load failures first, then the next
// opportunity's fill (a scripted no-fill is used up by the load that meets it).
inline LoadResult NextLoad(AdFormatSettings& format, int& failuresSoFar) {
    if (failuresSoFar < format.loadFailuresBeforeFill) {
        ++failuresSoFar;
        return LoadResult::Failed;
    }
    if (!format.Peek().fill) {
        if (!format.shows.empty())
            format.shows.pop_front();
        return LoadResult::NoFill;
    }
    return LoadResult::Filled;
}

} // namespace engine::sdk
