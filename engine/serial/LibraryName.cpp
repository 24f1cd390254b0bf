/*
 * Keeps one process-wide library name in a function-local static, so a reference handed out
 * earlier shows later changes.
 */
#include "engine/serial/LibraryName.h"

#include "engine/serial/Nrbf.h"

namespace engine::serial {
namespace {

std::string& Current() {
    static std::string name(kDefaultLibraryName);
    return name;
}

} // namespace

const std::string& LibraryName() {
    return Current();
}

void SetLibraryName(std::string name) {
    Current() = std::move(name);
}

} // namespace engine::serial
