/*
 * Gives the table parsers tolerant access to JSON. Single-value readers look a key up, check its
 * kind and write the target only when both succeed, so the caller's initial value acts as the
 * default. Array and resource access return a reference to an empty value instead of failing,
 * which lets callers loop without checks.
 */
#include "profile/tables/TableJson.h"

#include "engine/core/Resources.h"

#include <limits>

namespace {

// The object check comes first because find is meant for objects; the returned pointer points into
// the caller's JSON and lives only as long as it does.
const nlohmann::json* Field(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool FitsInt32(const nlohmann::json& value) {
    // Unsigned values are tested before the signed read: 18446744073709551615 read as int64 would
    // turn into -1 and pass the range check. Fractional numbers such as 3.0 are refused.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    }
    if (!value.is_number_integer()) {
        return false;
    }
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

ItemID TableJson::ToItemID(const nlohmann::json& value) {
    if (value.is_string()) {
        return ItemIDFromName(value.get<std::string>()).value_or(ItemID::None);
    }
    if (FitsInt32(value)) {
        // The number is cast without checking that a member with that value exists.
        return static_cast<ItemID>(value.get<std::int32_t>());
    }
    return ItemID::None;
}

void TableJson::Read(const nlohmann::json& object, const char* key, ItemID& field) {
    if (const auto* value = Field(object, key)) {
        field = ToItemID(*value);
    }
}

void TableJson::Read(const nlohmann::json& object, const char* key, bool& field) {
    if (const auto* value = Field(object, key); value && value->is_boolean()) {
        field = value->get<bool>();
    }
}

void TableJson::Read(const nlohmann::json& object, const char* key, std::int32_t& field) {
    if (const auto* value = Field(object, key); value && FitsInt32(*value)) {
        field = value->get<std::int32_t>();
    }
}

void TableJson::Read(const nlohmann::json& object, const char* key, float& field) {
    if (const auto* value = Field(object, key); value && value->is_number()) {
        field = value->get<float>();
    }
}

void TableJson::Read(const nlohmann::json& object, const char* key, std::string& field) {
    if (const auto* value = Field(object, key); value && value->is_string()) {
        field = value->get<std::string>();
    }
}

void TableJson::Read(const nlohmann::json& object, const char* key, std::vector<std::int32_t>& field) {
    const auto* values = Field(object, key);
    if (!values || !values->is_array()) {
        return;
    }
    field.clear();
    for (const auto& value : *values) {
        // A bad element becomes 0 instead of being dropped, so later ones keep their index: [10,
        // "x", 30] gives 10, 0, 30.
        field.push_back(FitsInt32(value) ? value.get<std::int32_t>() : 0);
    }
}

void TableJson::Read(const nlohmann::json& object, const char* key, std::vector<ItemID>& field) {
    const auto* values = Field(object, key);
    if (!values || !values->is_array()) {
        return;
    }
    field.clear();
    for (const auto& value : *values) {
        field.push_back(ToItemID(value));
    }
}

const nlohmann::json& TableJson::Array(const nlohmann::json& object, const char* key) {
    // Static because a reference to it is returned and must outlive the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto* value = Field(object, key);
    return value && value->is_array() ? *value : empty;
}

const nlohmann::json& TableJson::LoadResource(const char* resourcePath) {
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json* table = engine::Resources::LoadJson(resourcePath);
    return table ? *table : empty;
}
