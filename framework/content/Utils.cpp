/*
 * Implements helpers that keep no state of their own: transform walks, plane and angle maths, name
 * and text formatting, a checksum and random keys. The random draws advance the engine's shared
 * source, so an extra draw shifts the results of later ones. The tree walks return plain pointers
 * into the live hierarchy, which do not keep the transforms alive. FormatTexts does the parsing
 * behind the FormatText template, which turns its arguments into text through ToText first.
 */
#include "framework/content/Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Talven::GameCore {
namespace {

void CollectChildren(const engine::Transform& t, bool all, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : t.children()) {
        out.push_back(child);
        if (all)
            CollectChildren(*child, true, out);
    }
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

} // namespace

// Draws come from the engine's seeded source so that a seeded run repeats itself.
int Utils::RandomInt(int min, int max) {
    // Only reversed bounds are refused; equal ones go on to the engine's Range.
    if (min > max)
        throw std::invalid_argument("'minValue' cannot be greater than maxValue.");
    return engine::Random::Range(min, max);
}

void Utils::Reset(engine::Transform& transform) {
    transform.SetLocalRotation(engine::Quaternion::identity());
    transform.SetLocalPosition(engine::Vector3::zero());
    transform.SetLocalScale(engine::Vector3::one());
}

engine::RectTransform* Utils::rect(engine::Transform* transform) {
    return dynamic_cast<engine::RectTransform*>(transform);
}

bool Utils::DistanceIsMoreThen(engine::Vector2 v, float max) {
    // The axis tests also settle a negative max, which squaring would turn positive: with max -1
    // even the zero vector counts as farther.
    return std::fabs(v.x) > max || std::fabs(v.y) > max || v.x * v.x + v.y * v.y > max * max;
}

bool Utils::DistanceIsLessThen(engine::Vector2 v, float max) {
    // A length equal to max counts as inside: (3, 4) against 5 compares 25 with 25 and passes.
    return std::fabs(v.x) <= max && std::fabs(v.y) <= max && v.x * v.x + v.y * v.y <= max * max;
}

// The swap comes after the plane is picked: (1, 2, 3) on XZ gives (1, 3), or (3, 1) with inverse.
engine::Vector2 Utils::To2D(engine::Vector3 v, Asix2 plane, bool inverse) {
    engine::Vector2 out;
    switch (plane) {
    case Asix2::XY:
        out = {v.x, v.y};
        break;
    case Asix2::XZ:
        out = {v.x, v.z};
        break;
    case Asix2::YZ:
        out = {v.y, v.z};
        break;
    default:
        return engine::Vector2::zero();
    }
    return inverse ? engine::Vector2(out.y, out.x) : out;
}

engine::Vector3 Utils::To3D(engine::Vector2 v, float depth, Asix2 plane, bool inverse) {
    // Swapping before the plane is filled makes this undo To2D for the same plane and flag: (3, 1)
    // with depth 2 on XZ, inverse, becomes (1, 3) and then (1, 2, 3).
    if (inverse)
        v = {v.y, v.x};
    switch (plane) {
    case Asix2::XY:
        return {v.x, v.y, depth};
    case Asix2::XZ:
        return {v.x, depth, v.y};
    case Asix2::YZ:
        return {depth, v.x, v.y};
    default:
        return engine::Vector3::zero();
    }
}

engine::Vector3 Utils::Scale(engine::Vector3 a, engine::Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

engine::Vector2 Utils::Rotate(engine::Vector2 v, float degrees) {
    // Converts degrees to radians for sin and cos. Turning (1, 0) by 90 gives sine 1 and cosine
    // about 0, so the result is about (0, 1).
    float r = degrees * 0.017453292f;
    float s = std::sin(r), c = std::cos(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Utils::Angle(engine::Vector2 v) {
    float length = v.magnitude();
    if (length < 1e-15f)
        return 0.f;
    // Rounding can push the ratio just past 1 or -1, where acos would return NaN, hence the clamp.
    float angle = std::acos(engine::Mathf::Clamp(v.x / length, -1.f, 1.f)) * 57.29578f;
    // acos only covers 0 to 180, so the lower half is mirrored: (0, -1) gives 90 and then 360 - 90
    // = 270.
    return v.y < 0.f ? 360.f - angle : angle;
}

void Utils::DestroyChilds(engine::Transform& transform, bool immediate) {
    // An immediate destroy shortens the child list during the loop; walking backwards keeps the
    // remaining indexes valid.
    for (int i = transform.childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = &transform.GetChild(i)->gameObject();
        if (immediate)
            engine::DestroyImmediate(child);
        else
            engine::Destroy(child);
    }
}

std::vector<engine::Transform*> Utils::AllChild(const engine::Transform& transform, bool all) {
    std::vector<engine::Transform*> out;
    CollectChildren(transform, all, out);
    return out;
}

std::vector<engine::Transform*> Utils::AndAllChild(engine::Transform& transform, bool all) {
    std::vector<engine::Transform*> out{&transform};
    CollectChildren(transform, all, out);
    return out;
}

// Descends one level per part and takes the first child with a matching name. It does not go back
// to try a later sibling of the same name when a deeper part is missing.
engine::Transform* Utils::GetChildByPath(const engine::Transform& transform, std::string_view path) {
    const engine::Transform* current = &transform;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            const engine::Transform* next = nullptr;
            for (engine::Transform* child : current->children())
                if (child->name() == part) {
                    next = child;
                    break;
                }
            if (!next)
                return nullptr;
            current = next;
        }
        // After the last part this becomes path.size() + 1 and ends the loop; a trailing slash
        // costs one more pass with an empty part.
        start = end + 1;
    }
    return current == &transform ? nullptr : const_cast<engine::Transform*>(current);
}

std::string Utils::NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                              bool addSpaces) {
    if (!prefix.empty() && name.starts_with(prefix))
        name.remove_prefix(prefix.size());
    // The suffix is tested on what the prefix left over: "aba" with prefix "ab" and suffix "ba"
    // keeps "a".
    if (!suffix.empty() && EndsWith(name, suffix))
        name.remove_suffix(suffix.size());
    return addSpaces ? NameFormat(name) : std::string(name);
}

std::string Utils::NameFormat(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        char ch = name[i];
        // Runs of capitals are split too, so "HTTPKey" becomes "H T T P Key". A capital that
        // starts a new line gets no space.
        if (i > 0 && ch >= 'A' && ch <= 'Z' && name[i - 1] != '\n')
            out += ' ';
        out += ch;
    }
    return out;
}

// Each term multiplies the position, the previous byte plus one and this byte plus one, so order
// matters: "AB" gives 1*1*66 + 2*66*67 = 8910, while "BA" gives 67 + 8844 = 8911.
double Utils::CheckSum(std::string_view text) {
    double sum = 0.0;
    uint32_t previous = 0;
    uint32_t i = 1;
    for (unsigned char ch : text) {
        // Each term wraps like a 32-bit integer product.
        uint32_t term = i * (previous + 1u) * (static_cast<uint32_t>(ch) + 1u);
        // The cast reads the wrapped bits as signed, so a term of 2147483648 or more is added as a
        // negative number.
        sum += static_cast<int32_t>(term);
        previous = ch;
        ++i;
    }
    return sum;
}

std::string Utils::GenerateKey(int length) {
    static constexpr std::string_view chars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string out;
    // A length of zero or less makes no draw and returns an empty key.
    for (int i = 0; i < length; ++i)
        out += chars[engine::Random::Range(0, static_cast<int>(chars.size()))];
    return out;
}

} // namespace Talven::GameCore

namespace Talven::GameCore {
namespace {

[[noreturn]] void BadFormat() {
    throw std::invalid_argument("Input string was not in a correct format.");
}

// Reads the digits at `at`; at least one.
int ReadNumber(std::string_view format, size_t& at) {
    const size_t start = at;
    int value = 0;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
        // Tested before the multiplication, so value never exceeds 1000009 and cannot overflow an
        // int.
        if (value > 100000)
            BadFormat();
        value = value * 10 + (format[at] - '0');
        ++at;
    }
    if (at == start)
        BadFormat();
    return value;
}

} // namespace

std::string Utils::FormatTexts(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    for (size_t at = 0; at < format.size();) {
        const char c = format[at];
        if (c == '}') {
            if (at + 1 >= format.size() || format[at + 1] != '}')
                BadFormat();
            out += '}';
            at += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++at;
            continue;
        }
        // The doubled brace has to be recognised before an item is parsed, since ReadNumber would
        // reject the second one.
        if (at + 1 < format.size() && format[at + 1] == '{') {
            out += '{';
            at += 2;
            continue;
        }
        ++at;
        const int index = ReadNumber(format, at);
        int width = 0;
        bool left = false;
        if (at < format.size() && format[at] == ',') {
            ++at;
            if (at < format.size() && format[at] == '-') {
                left = true;
                ++at;
            }
            // For "{0,-4}" with "ab", left is set and the width is 4, so pad is 2 and two spaces
            // follow the text.
            width = ReadNumber(format, at);
        }
        if (at >= format.size() || format[at] != '}')
            BadFormat();
        ++at;
        if (static_cast<size_t>(index) >= values.size())
            throw std::invalid_argument(
                "Index (zero based) must be greater than or equal to zero and less than "
                "the size of the argument list.");
        const std::string& text = values[static_cast<size_t>(index)];
        // The comparison guards the unsigned subtraction, which would wrap for a text longer than
        // the width; such a text is written whole. Lengths are in bytes, so a multi-byte character
        // counts more than once.
        const size_t pad =
            text.size() < static_cast<size_t>(width) ? static_cast<size_t>(width) - text.size() : 0;
        if (!left)
            out.append(pad, ' ');
        out += text;
        if (left)
            out.append(pad, ' ');
    }
    return out;
}

// The shortest text that reads back as the same number, with a point for decimals.
std::string Utils::ToText(double value) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    // to_chars writes no terminator, which is why the string is built up to result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace Talven::GameCore
