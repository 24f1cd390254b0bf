#include "tests/home/HomeFixture.h"

#include "home/shop/PopupShop.h"
#include "home/spin/PopupSpin.h"
#include "home/spin/RewardProcess.h"

#include "battle/popups/PopupClaimItem.h"
#include "profile/ItemType.h"
#include "profile/records/UserBot.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {

using hometest::HomeTest;

constexpr const char* kSide = "PopupManager/PopupSpinWheel/Panel/Side/";

// A wheel of eight gold entries worth 100 to 800, so the gold a spin pays names its entry.
class SpinTest : public HomeTest {
protected:
    PopupSpin* OpenSpin() {
        popups().OpenPopup<PopupSpin>(PopupID::PopupSpinWheel, [](PopupSpin& spin) {
            spin.listReWard.clear();
            for (int k = 0; k < 8; ++k)
                spin.listReWard.push_back({ItemID::Gold, 100 * (k + 1)});
        });
        driver.RunSeconds(1);
        return Popup<PopupSpin>(PopupID::PopupSpinWheel);
    }
    // The arrow's turn, its claim popup closed, and the bars' catch-up.
    void FinishSpin() {
        driver.RunSeconds(3.5);
        ASSERT_TRUE(IsOpen(PopupID::PopupClaimItem));
        popups().OnClosePopup(PopupID::PopupClaimItem);
        driver.RunSeconds(1.5);
    }
    int Quest() { return user().Item(ItemID::PlayTheLuckySpinOnce); }
    int Gold() { return user().Item(ItemID::Gold); }
};

// For every entry of wheels of several sizes, the arrow's resting angle lies in that entry's
// slice, with whole turns before it.
TEST_F(SpinTest, TheArrowRestsOnTheEntryDrawn) {
    PopupSpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    for (int n : {8, 6, 12, 5}) {
        spin->listReWard.assign(n, ItemValue{ItemID::Gold, 1});
        const float step = 360.f / static_cast<float>(n);
        for (int k = 0; k < n; ++k) {
            for (int draw = 0; draw < 25; ++draw) {
                const float rotate = spin->GetRotate(k);
                EXPECT_LE(std::fabs(rotate - step * k), PopupSpin::kJitter * step / 45.f + 1e-3f);
                EXPECT_EQ(spin->EntryAt(rotate - PopupSpin::kWholeTurns - PopupSpin::kArrowOffset), k)
                    << n << " entries, entry " << k;
            }
        }
    }
}

// A free spin: the arrow turns for three seconds while every input is refused, stops on the
// entry it pays, counts once, and the free spin waits for its timer, eight hours, after it.
TEST_F(SpinTest, AFreeSpinPaysTheEntryItStopsOn) {
    user().Item(ItemID::Gold) = 0;
    PopupSpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->btnSpin->gameObject().activeSelf());
    EXPECT_FALSE(spin->btnSpinAds->gameObject().activeSelf());
    EXPECT_EQ(spin->txtTimeRefresh->text(), "Ready");
    EXPECT_EQ(spin->txtPriceGold->text(), "1000");

    Tap(std::string(kSide) + "btnSpin");
    EXPECT_TRUE(spin->isRotate);
    EXPECT_EQ(Quest(), 1);
    driver.RunSeconds(1);
    spin->Close();
    driver.Back();
    spin->OnSpinGold();
    spin->OnSpinFree();
    driver.RunSeconds(0.2);
    EXPECT_TRUE(IsOpen(PopupID::PopupSpinWheel));
    EXPECT_EQ(Quest(), 1);
    EXPECT_EQ(Gold(), 0);

    driver.RunSeconds(2.3);
    ASSERT_TRUE(IsOpen(PopupID::PopupClaimItem));
    const int landed = spin->EntryAt(spin->arrow->localEulerAngles().z);
    EXPECT_EQ(Gold(), 100 * (landed + 1)) << "the entry under the arrow is the one paid";
    auto* claim = Popup<PopupClaimItem>(PopupID::PopupClaimItem);
    EXPECT_EQ(claim->itemValue.value, 100 * (landed + 1));
    EXPECT_EQ(user().TotalSpin(), 1);
    popups().OnClosePopup(PopupID::PopupClaimItem);
    driver.RunSeconds(1.5);
    EXPECT_FALSE(spin->isRotate);
    EXPECT_FALSE(spin->btnSpin->gameObject().activeSelf());
    EXPECT_TRUE(spin->btnSpinAds->gameObject().activeSelf());
    EXPECT_NE(spin->txtTimeRefresh->text(), "Ready");

    spin->Close();
    driver.RunSeconds(1);
    EXPECT_FALSE(IsOpen(PopupID::PopupSpinWheel));
    engine::Clock::SetFixed(kStart.AddHours(7.9));
    OpenSpin();
    EXPECT_FALSE(spin->btnSpin->gameObject().activeSelf());
    spin->Close();
    driver.RunSeconds(1);
    engine::Clock::SetFixed(kStart.AddHours(8.1));
    OpenSpin();
    EXPECT_TRUE(spin->btnSpin->gameObject().activeSelf());
    EXPECT_EQ(spin->txtTimeRefresh->text(), "Ready");
}

// Gold and ad spins: exactly the price is enough and a penny short opens the gold packs; a
// refused ad spins nothing. Only spins that start count for the quest.
TEST_F(SpinTest, GoldAndAdSpinsCountOnlyWhenTheyStart) {
    PopupSpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    user().Item(ItemID::Gold) = 1000;
    Tap(std::string(kSide) + "btnSpinGold");
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(spin->isRotate);
    EXPECT_EQ(Quest(), 1);
    ASSERT_NO_FATAL_FAILURE(FinishSpin());
    EXPECT_EQ(user().TotalSpin(), 1);

    user().Item(ItemID::Gold) = 999;
    spin->OnSpinGold();
    driver.RunSeconds(1);
    EXPECT_FALSE(spin->isRotate);
    EXPECT_EQ(Gold(), 999);
    EXPECT_EQ(Quest(), 1);
    ASSERT_TRUE(IsOpen(PopupID::PopupShop));
    EXPECT_EQ(Popup<PopupShop>(PopupID::PopupShop)->TypeProduct, TypeShop::ShopGold_IAP);
    popups().OnClosePopup(PopupID::PopupShop);
    driver.RunSeconds(1);

    user().Item(ItemID::Gold) = 0;
    spin->OnSpinFree();
    ASSERT_NO_FATAL_FAILURE(FinishSpin());
    ASSERT_TRUE(spin->btnSpinAds->gameObject().activeSelf());
    engine::sdk::Services::settings().rewarded.shows.push_back({.fill = false});
    Tap(std::string(kSide) + "btnSpinAds");
    driver.RunSeconds(4);
    EXPECT_FALSE(spin->isRotate);
    EXPECT_EQ(Quest(), 2);
    popups().OnClosePopup(PopupID::PopupNotice);
    driver.RunSeconds(1);

    Tap(std::string(kSide) + "btnSpinAds");
    driver.RunSeconds(4);
    EXPECT_TRUE(spin->isRotate);
    EXPECT_EQ(Quest(), 3);
    EXPECT_FALSE(user().IsSpinDailyAds());
    ASSERT_NO_FATAL_FAILURE(FinishSpin());
    EXPECT_EQ(user().TotalSpin(), 3);
}

// The fifth claimed spin pays 10000 gold, the tenth 15 hammers, the fifteenth a main hero or,
// when it is owned, 1000 gold; the sixteenth starts the cycle again at 1 and pays none.
TEST_F(SpinTest, MilestonesAtFiveTenAndFifteen) {
    PopupSpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    struct Case {
        std::int32_t before;
        std::int32_t after;
        int milestoneGold;
        int hammers;
        RewardProcess* lit;
    };
    for (const Case c : {Case{4, 5, 10000, 0, spin->reward1.get()}, Case{9, 10, 0, 15, spin->reward2.get()},
                         Case{14, 15, 1000, 0, spin->reward3.get()}, Case{15, 1, 0, 0, nullptr},
                         Case{2, 3, 0, 0, nullptr}}) {
        for (const auto& hero : user().UserPlayers1())
            hero->isUnlock = true;
        user().TotalSpin(c.before);
        user().Item(ItemID::Gold) = 0;
        user().Item(ItemID::thorAmount) = 0;
        spin->Close();
        driver.RunSeconds(1);
        OpenSpin();
        spin->Spin();
        driver.RunSeconds(3.5);
        const int entry = Gold();
        // The claim popup is gone after its half-second close; the bars then run 0.8 s.
        popups().OnClosePopup(PopupID::PopupClaimItem);
        driver.RunSeconds(1.0);
        EXPECT_TRUE(spin->isRotate) << "the milestone waits for the bars";
        driver.RunSeconds(0.5);
        EXPECT_FALSE(spin->isRotate);
        EXPECT_EQ(user().TotalSpin(), c.after);
        EXPECT_EQ(Gold() - entry, c.milestoneGold) << c.before;
        EXPECT_EQ(user().Item(ItemID::thorAmount), c.hammers) << c.before;
        EXPECT_EQ(IsOpen(PopupID::PopupClaimItem), c.milestoneGold > 0 || c.hammers > 0) << c.before;
        if (c.lit) {
            EXPECT_TRUE(c.lit->tick->activeSelf()) << c.before;
        }
        if (c.after == 1) {
            for (RewardProcess* marker : {spin->reward1.get(), spin->reward2.get(), spin->reward3.get()})
                EXPECT_FALSE(marker->tick->activeSelf());
        }
        popups().OnClosePopup(PopupID::PopupClaimItem);
        driver.RunSeconds(1);
    }

    // A hero not yet owned is unlocked by the fifteenth spin, with no gold instead.
    for (const auto& hero : user().UserPlayers1())
        hero->isUnlock = false;
    user().TotalSpin(14);
    user().Item(ItemID::Gold) = 0;
    spin->Spin();
    driver.RunSeconds(3.5);
    const int entry = Gold();
    popups().OnClosePopup(PopupID::PopupClaimItem);
    driver.RunSeconds(1.5);
    int unlocked = 0;
    for (const auto& hero : user().UserPlayers1())
        unlocked += hero->isUnlock ? 1 : 0;
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Gold(), entry);
    EXPECT_TRUE(ItemType::IsSkin(Popup<PopupClaimItem>(PopupID::PopupClaimItem)->itemValue.item));
}

// A spin whose popup is hidden mid-turn is paid and counted then; shown again, the popup closes
// and spins as ever. A wheel entry of a skin gives a bot skin for real, or gold when it is owned.
TEST_F(SpinTest, ASpinHiddenMidTurnIsSettledAndSkinsAreGranted) {
    user().Item(ItemID::Gold) = 0;
    PopupSpin* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    spin->Spin();
    driver.RunSeconds(1);
    spin->gameObject().SetActive(false);
    EXPECT_EQ(user().TotalSpin(), 1);
    EXPECT_GE(Gold(), 100);
    EXPECT_FALSE(spin->isRotate);
    OpenSpin();
    EXPECT_FALSE(spin->bgBlack->activeSelf());
    spin->Close();
    driver.RunSeconds(1);
    EXPECT_FALSE(IsOpen(PopupID::PopupSpinWheel));

    popups().OpenPopup<PopupSpin>(PopupID::PopupSpinWheel, [](PopupSpin& s) {
        s.listReWard.assign(8, ItemValue{ItemID::SkinFree, 1});
    });
    driver.RunSeconds(1);
    int owned = 0;
    for (auto* list : {&user().UserBots1(), &user().UserBots2(), &user().UserBots3()})
        for (const auto& bot : *list)
            owned += bot->isUnlock ? 1 : 0;
    user().Item(ItemID::Gold) = 0;
    spin->Spin();
    driver.RunSeconds(3.5);
    auto* claim = Popup<PopupClaimItem>(PopupID::PopupClaimItem);
    ASSERT_NE(claim, nullptr);
    int ownedAfter = 0;
    for (auto* list : {&user().UserBots1(), &user().UserBots2(), &user().UserBots3()})
        for (const auto& bot : *list)
            ownedAfter += bot->isUnlock ? 1 : 0;
    if (claim->itemValue.item == ItemID::Gold) {
        EXPECT_EQ(Gold(), PopupSpin::kOwnedHeroGold);
        EXPECT_EQ(ownedAfter, owned);
    } else {
        EXPECT_TRUE(ItemType::IsSkin(claim->itemValue.item));
        EXPECT_EQ(ownedAfter, owned + 1);
        EXPECT_EQ(Gold(), 0);
    }
}

} // namespace
