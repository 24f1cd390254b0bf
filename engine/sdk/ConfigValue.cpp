/*
 * Converts configuration text to numbers and booleans, and a default number to text. The readers
 * share one pattern: a Static value answers zero or false without looking at the text, and other
 * sources must convert completely or yield nullopt.
 */
#include "engine/sdk/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

namespace engine::sdk {
namespace {

// The whole text must be consumed: "12" gives 12, while "12abc", " 12" and "+12" give nothing, as
// does a number out of range. "3.5" fails as int64_t but reads as a double.
template <class T> std::optional<T> Parse(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::string Lower(std::string text) {
    // Taking unsigned char matters, because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::optional<int64_t> ConfigValue::LongValue() const {
    if (source_ == ValueSource::Static)
        return 0;
    return Parse<int64_t>(text_);
}

std::optional<double> ConfigValue::DoubleValue() const {
    if (source_ == ValueSource::Static)
        return 0.0;
    return Parse<double>(text_);
}

std::optional<bool> ConfigValue::BooleanValue() const {
    if (source_ == ValueSource::Static)
        return false;
    static constexpr std::array<std::string_view, 5> kTrue{"true", "1", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 5> kFalse{"false", "0", "no", "n", "off"};
    std::string lower = Lower(text_);
    if (std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end())
        return true;
    if (std::find(kFalse.begin(), kFalse.end(), lower) != kFalse.end())
        return false;
    return std::nullopt;
}

// Writes the shortest text that reads back as the same double: 0.5 gives "0.5" and 1.0 gives "1",
// which also parses as an integer.
DefaultValue::DefaultValue(double value) {
    std::array<char, 32> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.assign(buffer.data(), ec == std::errc() ? ptr : buffer.data());
}

} // namespace engine::sdk
