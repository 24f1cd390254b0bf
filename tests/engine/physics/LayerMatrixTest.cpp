#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

// The shipped data keeps every pair of layers meeting.
TEST(LayerMatrix, TheGamesDataLetsEveryLayerMeetEveryOther) {
    for (int a = 0; a < LayerMask::kLayerCount; ++a)
        for (int b = 0; b < LayerMask::kLayerCount; ++b)
            EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(a, b)) << a << " " << b;
}

TEST(LayerMatrix, PairsNamedInTheDataNeverMeetAndUnknownNamesAreReported) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path& root = dir.path();
    std::filesystem::create_directories(root / "Settings");
    std::ofstream(root / "Settings" / "Layers.json") << R"({"layers": {"8": "Car", "11": "Enemy"},
        "ignoreCollisions": [["Car", "Enemy"], ["Car", "Nowhere"], "Car"]})";
    Resources::SetDataRoot(root);
    Debug::SetEcho(false);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 11));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(11, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 11));
    EXPECT_TRUE(Debug::Contains(R"(ignoring collision pair ["Car","Nowhere"])", LogType::Warning));
    EXPECT_TRUE(Debug::Contains(R"(ignoring collision pair "Car")", LogType::Warning));
}
