/*
 * Checks which changes move the state hash and which leave it alone. The hash text is split into
 * named parts, a base is taken from a small fixed scene, and after each change the parts are
 * compared with that base. Changes that can be undone come first, and the random draw, the clock
 * and the game part follow, because from there on the whole no longer equals the base.
 */
#include "engine/runtime/StateHash.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

using namespace engine;

namespace {

class Marker final : public Behaviour {};

std::map<std::string, std::string> Parts() {
    std::map<std::string, std::string> parts;
    std::istringstream in(StateHash::Text());
    // The text is read as pairs of name and digest parted by white space, so a part's name can't
    // contain a space.
    for (std::string name, digest; in >> name >> digest;)
        parts[name] = digest;
    return parts;
}

std::string shared = "one";
// The part reads the string when the hash is taken, not when it is registered, so a later
// assignment shows up in the digest.
const StateHashPart kShared("shared", [] { return shared; });

} // namespace

// What a golden hash must see, and the noise it must not: a position moved under the rounding is
// the same state; a visible move, a switched-off behaviour, a draw and a game part are not.
TEST(StateHash, SeesTheStateAndNotTheNoise) {
    // With a fixed clock, the time that passes while the test runs can't change a digest.
    Clock::SetFixed(DateTime(2026, 1, 1, 10, 0, 0));
    SceneManager::ActiveOrDefault();
    GameObject* car = GameObject::Create("car");
    auto* marker = car->AddComponent<Marker>();
    car->transform().SetPosition({1.f, 2.f, 0.f});
    const auto base = Parts();
    for (const char* name : {"clocks", "random", "scenes", "shared", "state"})
        EXPECT_TRUE(base.contains(name)) << name;

    car->transform().SetPosition({1.00001f, 2.f, 0.f});
    EXPECT_EQ(Parts(), base);
    // Both values round to zero, but from opposite sides. A rounded negative would print as -0 and
    // give equal positions different digests.
    car->transform().SetPosition({-0.0001f, 0.f, 0.f});
    const auto nearZero = Parts();
    car->transform().SetPosition({0.0001f, 0.f, 0.f});
    EXPECT_EQ(Parts().at("scenes"), nearZero.at("scenes")) << "no -0 in the rounded text";

    car->transform().SetPosition({1.01f, 2.f, 0.f});
    EXPECT_NE(Parts().at("scenes"), base.at("scenes"));
    // Going back to the old position gives the old hash, so it depends on the state and not on how
    // it was reached.
    car->transform().SetPosition({1.f, 2.f, 0.f});
    EXPECT_EQ(Parts(), base);

    marker->SetEnabled(false);
    EXPECT_NE(Parts().at("scenes"), base.at("scenes"));
    marker->SetEnabled(true);

    // A single draw moves the generator on, even though its result is thrown away.
    Random::NextBits();
    EXPECT_NE(Parts().at("random"), base.at("random"));
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_NE(Parts().at("clocks"), base.at("clocks"));
    shared = "two";
    const auto after = Parts();
    EXPECT_NE(after.at("shared"), base.at("shared"));
    EXPECT_NE(after.at("state"), base.at("state"));
}
