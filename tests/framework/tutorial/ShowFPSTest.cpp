/*
 * Runs the frame counter for set stretches of simulated time and compares the label's text. The
 * counter reports after each half second of scaled time, yet the rate it prints is in frames per
 * real second. It writes to the text component on its own object.
 */
#include "framework/tutorial/ShowFPS.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Case {
    const char* name;
    float timeScale;
    double frameSeconds;
    double runSeconds;
    std::string text;
};

} // namespace

TEST(ShowFPS, ShowsTheRateOnceEachScaledIntervalHasPassed) {
    // At half speed, 0.9 real seconds are 0.45 scaled ones and show nothing; 1.1 make 0.55 and
    // still read 60.
    const Case cases[] = {
        {"nothing before the first interval", 1.f, 1.0 / 60, 0.45, ""},
        {"sixty frames a second", 1.f, 1.0 / 60, 0.55, "FPS: 60"},
        {"thirty frames a second", 1.f, 1.0 / 30, 0.55, "FPS: 30"},
        {"half speed stretches the interval", 0.5f, 1.0 / 60, 0.9, ""},
        {"half speed, one interval", 0.5f, 1.0 / 60, 1.1, "FPS: 60"},
        {"paused: no count", 0.f, 1.0 / 60, 3.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneManager::ActiveOrDefault();
        engine::Time::timeScale = c.timeScale;
        engine::GameObject* go = engine::GameObject::Create("FPS");
        go->AddComponent<engine::RectTransform>();
        auto* label = go->AddComponent<engine::Text>();
        // Some text to begin with, so that an empty label proves the counter cleared it.
        label->SetText("placeholder");
        auto* counter = go->AddComponent<ShowFPS>();
        const int frames = static_cast<int>(std::ceil(c.runSeconds / c.frameSeconds));
        for (int i = 0; i < frames; ++i)
            engine::Runtime::Step(c.frameSeconds);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(engine::Application::targetFrameRate, 60);
        EXPECT_EQ(counter->counter.get(), label);
        // Removes the counter at once, so it does not run on during the next case.
        engine::DestroyImmediate(go);
    }
}
