/*
 * Checks how the home banner shares the screen with the mediation banner, and how it replaces its
 * own view on each load. Showing the home banner hides the mediation banner and hiding it brings
 * that one back, whether or not a home view was loaded. Loading alone changes nothing on screen.
 */
#include "ServicesFixture.h"

#include "engine/sdk/MediationBanner.h"
#include "engine/sdk/MobileAds.h"
#include "services/AdsManager.h"
#include "services/HomeBanner.h"

namespace {

class HomeBannerTest : public servicestest::ServicesTest {
protected:
    // The mediation banner must already be displayed when a test begins, so the ads manager and
    // the mobile ads SDK are started and given frames before the home banner is added.
    void SetUp() override {
        ServicesTest::SetUp();
        ads = AddManager<MyGame::AdsManager>();
        Frames();
        ads->Init();
        engine::sdk::MobileAds::Initialize({});
        Frames(4);
        banner = AddManager<HomeBanner>();
    }

    MyGame::AdsManager* ads = nullptr;
    HomeBanner* banner = nullptr;
};

} // namespace

TEST_F(HomeBannerTest, ShowingBeforeLoadingOnlyHidesTheMediationBanner) {
    ASSERT_TRUE(engine::sdk::MediationBanner::isDisplayed());
    banner->ShowBanner();
    EXPECT_TRUE(engine::Debug::Contains("Show Home Banner"));
    EXPECT_FALSE(banner->bannerView);
    EXPECT_FALSE(engine::sdk::MediationBanner::isDisplayed());
    banner->HideBanner();
    EXPECT_TRUE(engine::sdk::MediationBanner::isDisplayed());
}

TEST_F(HomeBannerTest, EachLoadReplacesTheViewWithAFreshRequest) {
    banner->admobBannerID = "production-unit";
    banner->LoadBanner();
    // Held on to so that the old view can still be asked, after the next load, whether it was
    // destroyed.
    auto first = banner->bannerView;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->unitId(), Settings().Id("homeBannerTestUnit")) << "the test unit while useTestID holds";
    EXPECT_FALSE(first->isVisible()) << "a new banner stays hidden";
    EXPECT_TRUE(engine::sdk::MediationBanner::isDisplayed());
    EXPECT_EQ(first->lastRequest().extras.at("collapsible"), "bottom");
    Frames(3);
    EXPECT_TRUE(engine::Debug::Contains("Banner view loaded an ad with response : "));

    banner->LoadBanner();
    auto second = banner->bannerView;
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_NE(second, first);
    const std::string& id = second->lastRequest().extras.at("collapsible_request_id");
    EXPECT_EQ(id.size(), 36u);
    // The request id must be new for every load, even when the unit and the other extras stay the
    // same.
    EXPECT_NE(id, first->lastRequest().extras.at("collapsible_request_id"));
    EXPECT_TRUE(engine::Debug::Contains("Loading banner ad ... ID : production-unit"));

    // The unit is chosen while loading, so the change shows in the view made by the next
    // LoadBanner.
    banner->useTestID = false;
    banner->LoadBanner();
    EXPECT_EQ(banner->bannerView->unitId(), "production-unit");
    banner->ShowBanner();
    EXPECT_TRUE(banner->bannerView->isVisible());
    EXPECT_FALSE(engine::sdk::MediationBanner::isDisplayed());
}
