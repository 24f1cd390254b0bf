/*
 * A reward is split into a number of flying icons, and the flight later pays the whole amount into
 * the profile. SplitFx decides how many icons there are and what each carries; ClaimFlyItem puts
 * them under the ItemFX object at once, while the payment and the completion callback follow in
 * later frames. The tests therefore read the count first, step frames and compare. The content
 * pool, ItemFX and the audio objects are built in SetUp, ahead of any flight.
 */
#include "tests/profile/buy/BuyFixture.h"

#include "battle/popups/ItemIcon.h"
#include "profile/buy/ItemFX.h"

#include "framework/content/ContentPoolable.h"
#include "framework/content/ILiveContent.h"

#include "framework/utils/SpriteManager.h"

#include "framework/audio/AudioAssistant.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

using buytest::BuyTest;

// Gold gets one icon per full 100 and thorAmount one per full 1000, at least one and at most 30,
// and the last icon carries what is left over. For 10000 gold the cap of 30 applies: 10000 / 30
// gives a share of 333, 29 icons carry 9657 and the last carries 343.
TEST(ClaimFlyItemSplit, IconsAndShares) {
    struct Case {
        ItemID item;
        int value;
        int count;
        int share;
        int lastShare;
    };
    const std::vector<Case> cases{
        {ItemID::Gold, 250, 2, 100, 150},
        {ItemID::Gold, 3000, 30, 100, 100},
        {ItemID::Gold, 3001, 30, 100, 101},
        {ItemID::Gold, 10000, 30, 333, 343},
        {ItemID::Gold, 100, 1, 100, 100},
        {ItemID::Gold, 60, 1, 60, 60},
        {ItemID::thorAmount, 50, 1, 50, 50},
        {ItemID::thorAmount, 2500, 2, 1000, 1500},
        {ItemID::thorAmount, 45000, 30, 1500, 1500},
    };
    for (const Case& c : cases) {
        const BuyManager::FxSplit split = BuyManager::SplitFx(c.item, c.value);
        EXPECT_EQ(split.count, c.count) << c.value;
        EXPECT_EQ(split.share, c.share) << c.value;
        EXPECT_EQ(split.lastShare, c.lastShare) << c.value;
        // The shares must add up to the value exactly, or integer division would lose part of a
        // reward.
        EXPECT_EQ(split.share * (split.count - 1) + split.lastShare, c.value) << c.value;
    }
}

class ClaimFlyItemTest : public BuyTest {
protected:
    // The base SetUp runs first because it sets the data folder, the scene and the profile.
    void SetUp() override {
        BuyTest::SetUp();
        engine::Templates::Build("ContentPoolable");
        fx = engine::Templates::Build("ItemFX").GetComponent<ItemFX>();
        engine::Templates::Build("AudioAssistant").GetComponent<AudioAssistant>()->Init();
        Frames();
    }

    static int Coins() { return engine::AudioSystem::recording()->CountPlayed("Coin"); }

    // The live list can hold other content and empty entries, so entries are filtered by type, and
    // an icon that is switched off is not counted as flying.
    static int FlyingIcons() {
        int n = 0;
        for (const auto& live : Talven::GameCore::ILiveContent::all)
            if (live && dynamic_cast<ItemIcon*>(live.get()) && live->gameObject().activeInHierarchy())
                ++n;
        return n;
    }

    ItemFX* fx = nullptr;
};

// The icons are there as soon as ClaimFlyItem returns. Ten frames, a sixth of a second, are too
// few for any payment; after 130 frames in all, the full 250 has been paid and the callback has
// run once.
TEST_F(ClaimFlyItemTest, IconsFlyOnUnscaledTimeAndPayTheWholeAmountOnce) {
    User& user = User::Instance();
    const int gold = user.Item(ItemID::Gold);
    int completes = 0;
    engine::Time::timeScale = 0.f; // the flight runs while the game is paused
    BuyManager::ClaimFlyItem(
        {ItemID::Gold, 250}, {0, 0, 0}, {5, 5, 0}, AdLocation::DailyGift, [&completes] { ++completes; },
        true);
    EXPECT_EQ(FlyingIcons(), 2);
    for (const auto& live : Talven::GameCore::ILiveContent::all)
        if (auto* icon = dynamic_cast<ItemIcon*>(live.get())) {
            EXPECT_EQ(icon->transform().parent(), &fx->transform());
            EXPECT_EQ(icon->icon->sprite(), SpriteManager::GetSprite(ItemID::Gold));
        }
    Frames(10);
    EXPECT_EQ(user.Item(ItemID::Gold), gold); // still scattering
    EXPECT_EQ(Coins(), 0);
    Frames(120);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(user.Item(ItemID::Gold), gold + 250);
    // One coin sound per arrival, two arrivals within a tenth of a second sounding once.
    EXPECT_GE(Coins(), 1);
    EXPECT_LE(Coins(), 2);
    EXPECT_EQ(FlyingIcons(), 0);
    // The time scale is static, so it is put back for the tests that follow.
    engine::Time::timeScale = 1.f;
}

// The cap limits the icons and not the payment: 30 icons still bring the full 10000 within 120
// frames, two seconds.
TEST_F(ClaimFlyItemTest, ALargeRewardFliesThirtyIcons) {
    User& user = User::Instance();
    const int gold = user.Item(ItemID::Gold);
    BuyManager::ClaimFlyItem({ItemID::Gold, 10000}, {0, 0, 0}, {1, 1, 0}, AdLocation::Spin, {}, true);
    EXPECT_EQ(FlyingIcons(), 30);
    Frames(120);
    EXPECT_EQ(user.Item(ItemID::Gold), gold + 10000);
}

// The last argument decides whether the flight pays. With false the icon flies and the callback
// still runs, so a caller can grant the items itself without paying twice.
TEST_F(ClaimFlyItemTest, AShowOnlyFlightPaysNothing) {
    User& user = User::Instance();
    const int hammers = user.Item(ItemID::thorAmount);
    int completes = 0;
    BuyManager::ClaimFlyItem(
        {ItemID::thorAmount, 50}, {0, 0, 0}, {1, 1, 0}, AdLocation::Spin, [&completes] { ++completes; },
        false);
    EXPECT_EQ(FlyingIcons(), 1);
    Frames(120);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(user.Item(ItemID::thorAmount), hammers);
    EXPECT_EQ(Coins(), 0) << "only gold sounds as coins";
}

// The icons are removed after two frames, well before they could arrive. The full 250 must still
// be paid, so the payment cannot depend on an icon finishing its flight.
TEST_F(ClaimFlyItemTest, IconsTakenAwayInFlightStillPay) {
    User& user = User::Instance();
    const int gold = user.Item(ItemID::Gold);
    BuyManager::ClaimFlyItem({ItemID::Gold, 250}, {0, 0, 0}, {1, 1, 0}, AdLocation::Spin, {}, true);
    Frames(2);
    ILiveContentPoolable::KillEverything();
    EXPECT_EQ(FlyingIcons(), 0);
    Frames(120);
    EXPECT_EQ(user.Item(ItemID::Gold), gold + 250);
}

} // namespace
