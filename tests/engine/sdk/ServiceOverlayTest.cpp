/*
 * Tests the windows drawn for ads and consent by operating them as a player would: a driver steps
 * frames, reads the text on screen and taps buttons by path. Installing the overlay changes who
 * finishes an ad or a form: it stays open until a button is pressed, where it would otherwise
 * follow the settings. The fixture prepares an offscreen backend and a fixed screen size, and the
 * tests check both the callbacks and that the window goes away.
 */
#include "SdkTest.h"

#include "engine/backend/Backend.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Driver.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/RewardedVideo.h"
#include "engine/sdk/ServiceOverlay.h"

using namespace engine::sdk;

namespace {

class ServiceOverlayTest : public sdktest::SdkTest {
protected:
    // The base setup has to run too, as it gives the test its data folder. The overlay is
    // installed last, once screen size and backend are in place.
    void SetUp() override {
        SdkTest::SetUp();
        engine::Screen::width = 960;
        engine::Screen::height = 540;
        backend = engine::Backend::Create(engine::BackendKind::Offscreen);
        ServiceOverlay::Install();
    }

    // Three frames let mediation start and load an ad, and two more let the shown ad open. The log
    // holds only closed and rewarded, which is what the tests compare.
    void StartRewarded() {
        UseSettings(R"({"ads": {"rewarded": {"watchSeconds": 2.0}}})");
        RewardedVideo::closed.AddListener([this](const AdInfo&) { log.push_back("closed"); });
        RewardedVideo::rewarded.AddListener(
            [this](const AdPlacement&, const AdInfo&) { log.push_back("rewarded"); });
        Mediation::Init("key", {AdUnit::RewardedVideo});
        driver.StepFrames(3);
        RewardedVideo::Show("Revive");
        driver.StepFrames(2);
    }

    // Declared before the driver, so it is destroyed after it.
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
};

TEST_F(ServiceOverlayTest, TheAdNamesItsPlacementAndClosingEarlyGivesNoReward) {
    StartRewarded();
    ASSERT_TRUE(FullScreenAd::showing());
    std::string dump = driver.Dump();
    EXPECT_NE(dump.find("Ad: rewarded at Revive"), std::string::npos) << dump;
    // Only two frames into the countdown, the text must still say 2.
    EXPECT_NE(dump.find("Reward in 2 s"), std::string::npos) << dump;
    ASSERT_TRUE(driver.Tap("ServiceOverlay/Ad/Close"));
    driver.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(driver.Find("ServiceOverlay/Ad"));
}

TEST_F(ServiceOverlayTest, TheAdWaitsForItsCloseButtonAfterTheCountdown) {
    StartRewarded();
    // Three seconds outlast the countdown of two, so an ad that closed by itself would be gone by
    // now.
    driver.RunSeconds(3.0);
    EXPECT_TRUE(FullScreenAd::showing()) << "in a window the player closes the ad";
    EXPECT_NE(driver.Dump().find("Reward earned"), std::string::npos);
    ASSERT_TRUE(driver.Tap("ServiceOverlay/Ad/Close"));
    driver.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded", "closed"}));
}

// The button's name is the last part of its path in the consent window.
struct ConsentButtonCase {
    const char* name;
    const char* button;
    bool canRequestAds;
};

class ConsentButtons : public ServiceOverlayTest, public ::testing::WithParamInterface<ConsentButtonCase> {};

TEST_P(ConsentButtons, AnswerTheForm) {
    // Both cases script "decline", so the Agree case passes only if the tap decides and not the
    // settings.
    UseSettings(R"({"consent": {"answer": "decline"}})");
    bool answered = false;
    ConsentInformation::Update({}, [&](std::optional<FormError>) {
        ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError>) { answered = true; });
    });
    driver.StepFrames(60);
    ASSERT_TRUE(ConsentForm::showing()) << "the window waits for the player, whatever the settings say";
    ASSERT_TRUE(driver.Tap(std::string("ServiceOverlay/Consent/") + GetParam().button));
    driver.StepFrames(1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(ConsentInformation::CanRequestAds(), GetParam().canRequestAds);
    // Answering must remove the window as well, not only run the callback.
    EXPECT_FALSE(driver.Find("ServiceOverlay/Consent"));
}

INSTANTIATE_TEST_SUITE_P(Table, ConsentButtons,
                         ::testing::Values(ConsentButtonCase{"Agree", "Agree", true},
                                           ConsentButtonCase{"Decline", "Decline", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
