#pragma once

#include "framework/content/Asix2.h"
#include "framework/content/URandom.h"
#include "framework/utils/CollectionOps.h"
#include "framework/utils/EnumValueList.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Talven::GameCore {

// The content library's helpers: transform walks and resets, small vector maths, name formatting,
// and its own copy of the collection operations, whose draws use this class's RandomInt.
class Utils final : public CollectionOps<Utils> {
public:
    static constexpr float sin45 = 0.7071f;

    using CollectionOps<Utils>::GetRandom;
    using CollectionOps<Utils>::Unsort;

    // [min, max), from the engine's seeded source: main thread only, like every draw.
    static int RandomInt(int min, int max);

    // Nothing for an empty sequence; else the element that the keyed draw picks.
    template <std::ranges::forward_range R>
    static Value<R> GetRandom(const R& c, URandom& random, std::string_view key) {
        auto n = static_cast<int>(std::ranges::distance(c));
        if (n == 0)
            return Value<R>{};
        return *std::ranges::next(std::ranges::begin(c), random.Range(0, n - 1, key));
    }

    // With a source, step k draws its position from 0 to k-1 of it; without, from RandomInt.
    template <std::ranges::forward_range R>
    requires(!IsDictionary<R>) static std::vector<Value<R>> Unsort(const R& c, URandom* random) {
        if (!random)
            return Unsort(c);
        return UnsortWith(c, [random](int k) { return random->Range(0, k - 1); });
    }
    template <class M>
    requires IsDictionary<M>
    static M Unsort(const M& dictionary, URandom* random) {
        if (!random)
            return Unsort(dictionary);
        return AddInOrder<M>(UnsortWith(dictionary, [random](int k) { return random->Range(0, k - 1); }));
    }

    // The platform's composite formatting: "{0}", "{1,6}" (right-aligned in 6), "{1,-6}" (left),
    // "{{" and "}}" for braces. Values are written as text first (numbers in the invariant form),
    // so a format string after the index ("{0:N2}") is refused like any malformed item, with
    // std::invalid_argument.
    template <class... Values>
    static std::string FormatText(std::string_view format, const Values&... values) {
        return FormatTexts(format, {ToText(values)...});
    }
    static std::string FormatTexts(std::string_view format, const std::vector<std::string>& values);

    // Every value of the enumeration T, from the list it declares (EnumValueList); none when T is no
    // enumeration.
    template <class T> static std::optional<std::vector<T>> EnumValues() {
        if constexpr (std::is_enum_v<T>) {
            const auto values = EnumValueList<T>::Get();
            return std::vector<T>(values.begin(), values.end());
        } else {
            return std::nullopt;
        }
    }

    static void Reset(engine::Transform& transform);
    // The transform as a UI rectangle, or null when it is a plain transform.
    static engine::RectTransform* rect(engine::Transform* transform);

    static bool DistanceIsMoreThen(engine::Vector2 v, float max);
    static bool DistanceIsLessThen(engine::Vector2 v, float max);
    static engine::Vector2 To2D(engine::Vector3 v, Asix2 plane, bool inverse = false);
    static engine::Vector3 To3D(engine::Vector2 v, float depth, Asix2 plane, bool inverse = false);
    static engine::Vector3 Scale(engine::Vector3 a, engine::Vector3 b);
    // Counter-clockwise by the given degrees.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    // From the x axis, in [0, 360); 0 for a vector too short to have a direction.
    static float Angle(engine::Vector2 v);

    // Last child first; deferred to the end of the frame unless immediate.
    static void DestroyChilds(engine::Transform& transform, bool immediate = false);
    // The direct children in order; with `all`, each followed by its own descendants (depth first).
    static std::vector<engine::Transform*> AllChild(const engine::Transform& transform, bool all = false);
    static std::vector<engine::Transform*> AndAllChild(engine::Transform& transform, bool all = false);
    // Parts split at '/' and '\'; empty parts are skipped; null when a part is missing or the path
    // names no child at all.
    static engine::Transform* GetChildByPath(const engine::Transform& transform, std::string_view path);

    static std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                                  bool addSpaces);
    // A space before every upper-case letter that is not the first character.
    static std::string NameFormat(std::string_view name);

    static double CheckSum(std::string_view text);
    static std::string GenerateKey(int length);

private:
    static std::string ToText(std::string_view text) { return std::string(text); }
    static std::string ToText(const char* text) { return text ? text : ""; }
    static std::string ToText(const std::string& text) { return text; }
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    static std::string ToText(double value);
    template <class N>
    requires std::is_arithmetic_v<N>
    static std::string ToText(N value) {
        if constexpr (std::is_floating_point_v<N>)
            return ToText(static_cast<double>(value));
        else
            return std::to_string(value);
    }
};

} // namespace Talven::GameCore
