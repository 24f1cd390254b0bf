#include "engine/core/Random.h"
#include "framework/content/Utils.h"
#include "framework/utils/CollectionUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace {

// True when the draw, made on a thread of its own, is refused.
bool RefusedOffTheMainThread(const std::function<void()>& draw) {
    bool refused = false;
    std::thread worker([&] {
        try {
            draw();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    worker.join();
    return refused;
}

} // namespace

// Both utility classes draw from the engine's one seeded source, in the order they are called, and
// no lock pretends to make a draw from a worker safe: such a draw is refused.
TEST(RandomSource, TheUtilityDrawsAreTheEnginesOneSourceOnTheMainThreadOnly) {
    engine::Random::InitState(5);
    const int a = CollectionUtil::RandomInt(0, 1000);
    const int b = Talven::GameCore::Utils::RandomInt(0, 1000);
    const int c = CollectionUtil::RandomInt(0, 1000);
    engine::Random::InitState(5);
    EXPECT_EQ(engine::Random::Range(0, 1000), a);
    EXPECT_EQ(engine::Random::Range(0, 1000), b);
    EXPECT_EQ(engine::Random::Range(0, 1000), c);

    EXPECT_TRUE(RefusedOffTheMainThread([] { CollectionUtil::RandomInt(0, 10); }));
    EXPECT_TRUE(RefusedOffTheMainThread([] { Talven::GameCore::Utils::RandomInt(0, 10); }));
    EXPECT_TRUE(RefusedOffTheMainThread([] { engine::Random::value(); }));
    EXPECT_NO_THROW(engine::Random::value()) << "the main thread draws on";
}
