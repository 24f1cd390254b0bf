#include "engine/core/Application.h"
#include "engine/core/Random.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

std::string FreshDeviceId(uint64_t seed) {
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    Random::InitState(seed);
    return Application::deviceUniqueIdentifier();
}

} // namespace

// A seeded run on a fresh data folder makes the same device id, so its analytics user id and
// everything derived from it repeat too.
TEST(Application, TheDeviceIdOfAFreshFolderFollowsTheSeed) {
    const std::string id = FreshDeviceId(7);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(FreshDeviceId(7), id);
    EXPECT_NE(FreshDeviceId(8), id);
}

TEST(Application, TheVersionIsTheProjects) {
    EXPECT_EQ(Application::version(), "1.0.0");
}
