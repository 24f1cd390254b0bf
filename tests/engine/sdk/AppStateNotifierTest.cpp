/*
 * Checks that pause and focus changes reach the app state listeners from the frame step, not from
 * the notifying call, and that a pause together with a focus loss counts as one change.
 */
#include "SdkTest.h"

#include "engine/sdk/AppStateNotifier.h"

using namespace engine::sdk;

namespace {

class AppStateNotifierTest : public sdktest::SdkTest {};

TEST_F(AppStateNotifierTest, WindowEventsAndTheTestHookAnnounceEachChangeOnceFromTheStep) {
    Frames(1);
    AppStateNotifier::appStateChanged.AddListener(
        [this](AppState s) { log.push_back(std::string(ToString(s))); });
    engine::Runtime::NotifyPause(true);
    engine::Runtime::NotifyFocus(false); // minimising loses focus too: one change only
    EXPECT_TRUE(log.empty());
    Frames(1);
    engine::Runtime::NotifyFocus(true);
    engine::Runtime::NotifyPause(false);
    Frames(1);
    // Simulated states are not merged: Background then Foreground within one frame gives two log
    // entries.
    AppStateNotifier::Simulate(AppState::Background);
    AppStateNotifier::Simulate(AppState::Foreground);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Background", "Foreground", "Background", "Foreground"}));
    EXPECT_EQ(AppStateNotifier::state(), AppState::Foreground);
}

} // namespace
