#pragma once

#include <string>
#include <string_view>

namespace engine::serial {

// A stream names generic arguments with their assembly ("List`1[[Star, railfort, Version=...]]").
// Records match by the canonical form, which drops every assembly part ("List`1[[Star]]"), so our
// classes are recognised under any library name. A name that does not parse is returned as is.
std::string CanonicalTypeName(std::string_view name);

} // namespace engine::serial
