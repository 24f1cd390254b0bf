/*
 * Extends the started-game fixture with a lookup from an object's path to its screen point.
 */
#pragma once

#include "support/StartedGame.h"

#include "engine/runtime/DriverHooks.h"

namespace shoptest {

class ShopTest : public railfort::testing::StartedGame {
protected:
    engine::Vector2 PointOf(const std::string& path) {
        engine::GameObject* go = driver.Find(path);
        EXPECT_NE(go, nullptr) << path;
        // EXPECT_NE does not stop the function, so null must return here.
        if (!go)
            return {};
        return engine::DriverHooks::screenPointOf(*go).value_or(engine::Vector2{});
    }
};

} // namespace shoptest
