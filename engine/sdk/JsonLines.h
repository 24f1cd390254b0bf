#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine::sdk {

// Appends one JSON object as a line to a file in the application's data folder. A write that
// fails is logged once per file; the in-memory records stay the source for tests.
void AppendJsonLine(std::string_view fileName, const nlohmann::ordered_json& line);

} // namespace engine::sdk
