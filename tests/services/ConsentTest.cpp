/*
 * Runs the start-up scene once for each consent answer in a table and checks that the game scene
 * is reached every time, while app-open ads start just for the answers that allow them. The answer
 * is delayed, so the test can first see the launcher and the ads manager waiting, and then see
 * both released. What happened is read from the launcher's skipConsent flag, the mediation key and
 * the log.
 */
#include "ServicesFixture.h"

#include "engine/core/Clock.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Mediation.h"
#include "framework/BaseScene.h"
#include "services/AppOpenAdLauncher.h"

#include <ostream>

using engine::sdk::ConsentAnswer;

namespace {

struct ConsentCase {
    const char* what;
    ConsentAnswer answer;
    const char* error; // the error line logged, or nullptr
    bool appOpenAds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConsentCase; without it a failure would print the raw bytes of the case.
void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.what;
}

class ConsentAtStartup : public servicestest::ServicesTest,
                         public ::testing::WithParamInterface<ConsentCase> {};

} // namespace

// The start-up scene runs as the application opens: it waits for the consent step's answer, and
// only a consent that allows ad requests starts the app-open ads.
TEST_P(ConsentAtStartup, TheStartUpMovesOnWhateverTheAnswer) {
    const ConsentCase& c = GetParam();
    Settings().consentAnswer = c.answer;
    // The delay has to outlast the ten frames stepped below, or the checks that everything still
    // waits would run after the answer.
    Settings().consentLatency = {20, 0.0};
    engine::Clock::SetFixed(engine::DateTime(2024, 3, 10, 9, 0, 0));
    engine::SceneManager::LoadScene("SplashScene");

    Frames(10);
    auto* launcher = AppOpenAdLauncher::Instance();
    ASSERT_TRUE(launcher);
    EXPECT_FALSE(launcher->skipConsent);
    EXPECT_TRUE(engine::sdk::Mediation::appKey().empty()) << "the ads manager waits for the answer";

    for (int i = 0; i < 1200 && Vardo::Core::BaseScene::currentSceneName != SceneName::GameScene; ++i)
        Frames();
    EXPECT_EQ(Vardo::Core::BaseScene::currentSceneName, SceneName::GameScene);
    EXPECT_TRUE(AppOpenAdLauncher::Instance()->skipConsent);
    EXPECT_FALSE(engine::sdk::Mediation::appKey().empty());
    // Comparing with the flag checks both directions: the line must be there when ads are allowed
    // and absent when they are not.
    EXPECT_EQ(engine::Debug::Contains("Start request Open App Ads ID: "), c.appOpenAds);
    EXPECT_EQ(engine::Debug::Contains("AOA open game"), c.appOpenAds);
    if (c.error) {
        EXPECT_TRUE(engine::Debug::Contains(c.error, engine::LogType::Error));
    }
    EXPECT_FALSE(engine::sdk::Mediation::consent()) << "the game's own consent item was never set";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsentAtStartup,
    ::testing::Values(ConsentCase{"information cannot be fetched", ConsentAnswer::InfoError,
                                  "Consent information could not be fetched", false},
                      ConsentCase{"the form fails to load", ConsentAnswer::FormError,
                                  "Consent form could not be loaded", false},
                      ConsentCase{"the player declines", ConsentAnswer::Decline, nullptr, false},
                      ConsentCase{"the player agrees", ConsentAnswer::Agree, nullptr, true},
                      ConsentCase{"no consent needed", ConsentAnswer::NotRequired, nullptr, true}),
    [](const auto& info) {
        // Test names may not hold spaces, so "the player agrees" becomes "theplayeragrees". The
        // cast is needed because isalnum is undefined for negative char values.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });
