/*
 * Translates dependency statuses to names and back through one table, so both directions agree.
 * Each lookup is a linear scan of its eight rows.
 */
#include "engine/sdk/DependencyStatus.h"

#include <array>
#include <utility>

namespace engine::sdk {
namespace {

// A new status needs a row here and a larger array size; without a row it is printed as
// "UnavailableOther" and can't be parsed.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

} // namespace

std::string_view ToString(DependencyStatus status) {
    for (const auto& [s, name] : kNames)
        if (s == status)
            return name;
    return "UnavailableOther";
}

// The match is exact, including case: "Available" is found, "available" gives nullopt, which
// leaves the choice of a fallback to the caller.
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view text) {
    for (const auto& [s, name] : kNames)
        if (name == text)
            return s;
    return std::nullopt;
}

} // namespace engine::sdk
