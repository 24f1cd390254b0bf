#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine::sdk {

enum class ValueSource { Static, Default, Remote };

// A remote-configuration value as the server sends it, text, read as the type the caller wants.
// A text that does not convert gives no value; a key nobody set (Static) reads as zero.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    std::optional<int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
    std::optional<bool> BooleanValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

// A default registered for a key, kept as the text a server would send for it.
struct DefaultValue {
    DefaultValue(int value) : text(std::to_string(value)) {}
    DefaultValue(int64_t value) : text(std::to_string(value)) {}
    DefaultValue(double value);
    DefaultValue(bool value) : text(value ? "true" : "false") {}
    DefaultValue(std::string value) : text(std::move(value)) {}
    DefaultValue(const char* value) : text(value) {}

    std::string text;
};

} // namespace engine::sdk
