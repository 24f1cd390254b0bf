/*
 * Checks which layer pairs the collision matrix keeps apart, first with the game's own data and
 * then with a small settings file written to a temporary folder. Names are resolved to layer
 * numbers through the data, and the matrix is queried by number.
 */
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

// The shipped data keeps apart only the shots that have nothing to meet: player shots among
// themselves and with the car and its crew, enemy shots among themselves and with the enemies.
TEST(LayerMatrix, TheGamesDataKeepsApartOnlyTheShotsPairs) {
    const int bullet = LayerMask::NameToLayer("Bullet");
    const int enemyBullet = LayerMask::NameToLayer("EnemyBullet");
    const int car = LayerMask::NameToLayer("Car");
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int crew = LayerMask::NameToLayer("Character");
    // True for the listed pairs in either order, since the matrix has to be symmetric.
    auto apart = [&](int a, int b) {
        auto is = [&](int x, int y) {
            return (a == x && b == y) || (a == y && b == x);
        };
        return is(bullet, bullet) || is(bullet, car) || is(bullet, crew) || is(enemyBullet, enemyBullet) ||
               is(enemyBullet, enemy);
    };
    // Covers the whole square, so an extra ignored pair fails just as a missing one does.
    for (int a = 0; a < LayerMask::kLayerCount; ++a)
        for (int b = 0; b < LayerMask::kLayerCount; ++b)
            EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(a, b), apart(a, b)) << a << " " << b;
}

TEST(LayerMatrix, PairsNamedInTheDataNeverMeetAndUnknownNamesAreReported) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path& root = dir.path();
    std::filesystem::create_directories(root / "Settings");
    // One good pair, one with an unknown name and one entry that is no pair. The bad ones must be
    // skipped with a warning and must not spoil the good one.
    std::ofstream(root / "Settings" / "Layers.json") << R"({"layers": {"8": "Car", "11": "Enemy"},
        "ignoreCollisions": [["Car", "Enemy"], ["Car", "Nowhere"], "Car"]})";
    Resources::SetDataRoot(root);
    Debug::SetEcho(false);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 11));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(11, 8));
    // Separating Car from Enemy leaves Car against itself untouched.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 11));
    EXPECT_TRUE(Debug::Contains(R"(ignoring collision pair ["Car","Nowhere"])", LogType::Warning));
    EXPECT_TRUE(Debug::Contains(R"(ignoring collision pair "Car")", LogType::Warning));
}
