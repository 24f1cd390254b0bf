#pragma once

#include <string>

namespace engine::serial {

// The library name our record classes are written under; kDefaultLibraryName unless changed.
const std::string& LibraryName();
void SetLibraryName(std::string name);

} // namespace engine::serial
