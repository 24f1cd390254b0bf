/*
 * Checks that the answer given in the consent popup reaches the profile and from there the
 * mediation SDK, and that an ad which closes does not resume a game paused by a popup. The fixture
 * loads the game scene and steps two frames so that the popup manager is there for both tests.
 * Each test adds its own ads manager, the first only after the consent item holds the value that
 * Init is to pass on.
 */
#include "ServicesFixture.h"

#include "engine/core/Time.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Mediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popup/PopupManager.h"
#include "profile/ItemID.h"
#include "services/AdsManager.h"
#include "services/PopupGDPR.h"

namespace {

class PopupsAndAds : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::SceneManager::LoadScene("GameScene");
        Frames(2);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use Instance()
        // without checking it again.
        ASSERT_TRUE(PopupManager::Instance());
    }

    static PopupGDPR& OpenGDPR() {
        PopupManager::Instance()->OpenPopup(PopupID::PopupGDPR);
        Frames(2);
        auto* popup = PopupManager::Instance()->GetPopup(PopupID::PopupGDPR);
        EXPECT_TRUE(popup && popup->gameObject().activeInHierarchy());
        return *popup->GetComponent<PopupGDPR>();
    }
};

} // namespace

TEST_F(PopupsAndAds, TheConsentPopupStoresTheAnswerTheAdsManagerPassesOn) {
    PopupGDPR& popup = OpenGDPR();
    EXPECT_EQ(popup.txtThankPlaying->text(), "Thanks for playing\n" + engine::Application::productName);
    popup.btnAgree->onClick.Invoke();
    EXPECT_EQ(User::Instance().Item(ItemID::IronSource_Consent), 1);
    EXPECT_TRUE(popup.isClosing());

    Seconds(1);
    OpenGDPR();
    OpenGDPR();
    popup.btnNoThank->onClick.Invoke();
    EXPECT_EQ(User::Instance().Item(ItemID::IronSource_Consent), 0) << "rebinding leaves one handler each";
    // The refusal has just stored 0, so a yes is put back for Init to hand over.
    User::Instance().Item(ItemID::IronSource_Consent) = 1;

    auto* ads = AddManager<MyGame::AdsManager>();
    ads->Init();
    EXPECT_TRUE(engine::sdk::Mediation::consent());
}

TEST_F(PopupsAndAds, APausingPopupBehindAnAdKeepsTheGamePaused) {
    auto* ads = AddManager<MyGame::AdsManager>();
    Frames();
    ads->Init();
    Frames(3);
    PopupManager::Instance()->OpenPopup(PopupID::PopupNotice);
    Frames(2);
    // The notice must have stopped time before the ad starts, or the same check at the end would
    // prove nothing.
    ASSERT_EQ(engine::Time::timeScale, 0.f);

    int successes = 0;
    ads->ShowVideoReward(AdLocation::Revive, [&] { ++successes; }, {});
    for (int i = 0; i < 10 && !engine::sdk::FullScreenAd::showing(); ++i)
        Frames();
    ASSERT_TRUE(engine::sdk::FullScreenAd::showing());
    Seconds(4);
    EXPECT_FALSE(engine::sdk::FullScreenAd::showing());
    EXPECT_EQ(successes, 1);
    // The notice is still open, so time stays at 0 though the ad has closed.
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_FALSE(ads->isPause);
}
