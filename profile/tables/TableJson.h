#pragma once

#include "profile/ItemID.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Field readers for the table files. A missing field, or one of the wrong kind, keeps the field's
// default, so a table edited by hand degrades to defaults instead of stopping the game.
class TableJson final {
public:
    TableJson() = delete;

    // An item id written as its member name or as its number; `None` otherwise.
    static ItemID ToItemID(const nlohmann::json& value);

    static void Read(const nlohmann::json& object, const char* key, ItemID& field);
    static void Read(const nlohmann::json& object, const char* key, bool& field);
    static void Read(const nlohmann::json& object, const char* key, std::int32_t& field);
    static void Read(const nlohmann::json& object, const char* key, float& field);
    static void Read(const nlohmann::json& object, const char* key, std::string& field);
    static void Read(const nlohmann::json& object, const char* key, std::vector<std::int32_t>& field);
    static void Read(const nlohmann::json& object, const char* key, std::vector<ItemID>& field);

    template <typename Enum>
    requires std::is_enum_v<Enum>
    static void Read(const nlohmann::json& object, const char* key, Enum& field) {
        std::int32_t value = static_cast<std::int32_t>(field);
        Read(object, key, value);
        field = static_cast<Enum>(value);
    }

    // A table file by resource path; an empty object when it is missing or broken (the load logs it).
    static const nlohmann::json& LoadResource(const char* resourcePath);

    // The array under `key`, or an empty one.
    static const nlohmann::json& Array(const nlohmann::json& object, const char* key);
};
