#pragma once

#include "profile/records/UserData.h"

#include "support/GameRun.h"

#include "engine/serial/Serializer.h"

#include <filesystem>
#include <optional>

namespace railfort::testing {

// The profile saved in that data folder, as the game reads it; empty when the file is missing or
// does not read.
inline std::optional<UserData> SavedProfile(const std::filesystem::path& data) {
    auto read = engine::serial::Deserialize<UserData>(ReadAll(data / "UserDataPath"));
    if (read.status != engine::serial::ReadStatus::Ok)
        return std::nullopt;
    return std::move(read.value);
}

inline int Item(const UserData& profile, ItemID id) {
    auto it = profile.items.find(id);
    return it == profile.items.end() ? 0 : it->second;
}

} // namespace railfort::testing
