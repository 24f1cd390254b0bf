#pragma once

#include "framework/content/Asix2.h"
#include "framework/content/URandom.h"
#include "framework/utils/CollectionOps.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>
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
    template <std::ranges::forward_range R> static std::vector<Value<R>> Unsort(const R& c, URandom* random) {
        if (!random)
            return Unsort(c);
        return UnsortWith(c, [random](int k) { return random->Range(0, k - 1); });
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
};

} // namespace Talven::GameCore
