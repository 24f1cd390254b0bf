/*
 * Runs the consent flow of information update followed by form, and checks the callbacks, the
 * resulting status and whether ads may be requested. In the table tests the settings script the
 * answer, while the overlay test hooks in a form that waits for an explicit answer. The form
 * depends on the update: asked for without it, it reports an error. Answers are kept in the data
 * folder, so the tests that record one use a folder of their own.
 */
#include "SdkTest.h"

#include "engine/sdk/Consent.h"

#include "engine/core/PlayerPrefs.h"

#include <optional>

using namespace engine::sdk;

namespace {

// The answer goes into the settings as text; the expected list holds the log lines of the whole
// chain, in order.
struct ConsentCase {
    const char* name;
    const char* answer;
    std::vector<std::string> expected;
    bool canRequestAds;
};

class ConsentAnswers : public sdktest::SdkTest, public ::testing::WithParamInterface<ConsentCase> {};

// The consent steps as the game chains them: the information update, then the form if needed.
TEST_P(ConsentAnswers, EndWithTheScriptedAnswer) {
    UseSettings(std::string(R"({"consent": {"answer": ")") + GetParam().answer + "\"}}");
    // Writes one line for each step, such as "info ok" or "form error: " and the message.
    auto note = [this](const char* step, const std::optional<FormError>& e) {
        log.push_back(std::string(step) + (e ? " error: " + e->message : " ok"));
    };
    ConsentInformation::Update({}, [&](std::optional<FormError> e) {
        note("info", e);
        // A failed update ends the chain, which is why the InfoError case expects one line and the
        // other cases two.
        if (!e)
            ConsentForm::LoadAndShowConsentFormIfRequired(
                [&](std::optional<FormError> f) { note("form", f); });
    });
    EXPECT_TRUE(log.empty()) << "answers come from the per-frame step, never inside the call";
    Frames(10);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_EQ(ConsentInformation::CanRequestAds(), GetParam().canRequestAds);
    EXPECT_FALSE(ConsentForm::showing());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsentAnswers,
    ::testing::Values(
        ConsentCase{
            "InfoError", "infoError", {"info error: Consent information could not be fetched"}, false},
        ConsentCase{
            "FormError", "formError", {"info ok", "form error: Consent form could not be loaded"}, false},
        ConsentCase{"NotRequired", "notRequired", {"info ok", "form ok"}, true},
        ConsentCase{"Agree", "agree", {"info ok", "form ok"}, true},
        ConsentCase{"Decline", "decline", {"info ok", "form ok"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The player answers once: a later start finds the answer kept on the device and shows no form,
// whatever the settings would answer now.
TEST_F(ConsentAnswers, AKeptAnswerShowsNoFormAgain) {
    UseSettings(R"({"consent": {"answer": "agree"}})");
    auto ask = [this] {
        ConsentInformation::Update({}, [this](std::optional<FormError> e) {
            if (!e)
                ConsentForm::LoadAndShowConsentFormIfRequired(
                    [this](std::optional<FormError> f) { log.push_back(f ? "form error" : "form ok"); });
        });
        Frames(10);
    };
    ask();
    ASSERT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
    // The opposite answer makes a second form visible: if one were shown, the status or the
    // permission below would change.
    UseSettings(R"({"consent": {"answer": "decline"}})");
    ask();
    // The form's callback reports success both times, even when no form had to be shown.
    EXPECT_EQ(log, (std::vector<std::string>{"form ok", "form ok"}));
    EXPECT_EQ(ConsentInformation::status(), ConsentStatus::Obtained);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("ConsentDecision"));
}

TEST(ConsentTest, AnOverlayWaitsForThePlayersAnswer) {
    railfort::testing::TempDataDir dir;
    engine::Application::SetPersistentDataPath(dir.path());
    bool shown = false;
    // With this hook set, the form stays open until Answer is called, instead of being answered
    // from the settings.
    Services::overlays.consentFormShown = [&] {
        shown = true;
    };
    int answers = 0;
    ConsentInformation::Update({}, [&](std::optional<FormError>) {
        ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) {
            EXPECT_FALSE(e);
            ++answers;
        });
    });
    // 120 steps are two seconds of game time, in which the form must not answer itself.
    for (int i = 0; i < 120; ++i)
        engine::Runtime::Step(1.0 / 60.0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ConsentForm::showing());
    EXPECT_EQ(answers, 0);
    // Declining still completes the flow without an error; it only leaves ad requests refused. The
    // callback has come by the end of the next step.
    ConsentForm::Answer(false);
    engine::Runtime::Step(1.0 / 60.0);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
}

TEST(ConsentTest, TheFormWithoutInformationFails) {
    std::optional<FormError> error;
    // No update was made first, so the callback must carry an error rather than stay silent.
    ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { error = e; });
    engine::Runtime::Step(1.0 / 60.0);
    ASSERT_TRUE(error);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
}

} // namespace
