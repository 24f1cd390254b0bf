#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Named bones a figure's owner asks for by meaning rather than by the skeleton's own bone names.
enum class BoneID : std::int32_t { TayTrai = 0, TayPhai = 1, ChanTrai = 2, ChanPhai = 3, Bung = 4 };

std::optional<BoneID> ParseBoneID(std::string_view name);
