#include "tests/shop/ShopFixture.h"

#include "support/GameRun.h"

#include "battle/popups/PopupClaimItem.h"
#include "home/shop/CellCollection.h"
#include "home/shop/PopupCollection.h"

#include "framework/DataPersistent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using shoptest::ShopTest;

constexpr const char* kExtraTab = "PopupManager/PopupCollection/Panel/btnClickSungPhu";
constexpr const char* kMagma = "PopupManager/PopupCollection/Panel/gunGroup/SUNGPHU_1";

bool Contains(const std::vector<ItemID>& ids, ItemID id) {
    return std::ranges::find(ids, id) != ids.end();
}

using railfort::testing::ReadAll;

} // namespace

// The starting extra gun is owned though the workshop was never opened: its cell is claimable,
// and the claim is in the profile file together with its gold the moment the gold is paid.
TEST_F(ShopTest, AnOwnedGunPaysItsCollectionGoldOnce) {
    popups().OpenPopup(PopupID::PopupCollection);
    driver.RunSeconds(1);
    Tap(kExtraTab);
    auto* cell = Find<CellCollection>(kMagma);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->btnClame->interactable());
    EXPECT_EQ(cell->icon->color(), engine::Color::white());
    EXPECT_EQ(cell->txtCoin->text(), "500");
    auto* locked = Find<CellCollection>("PopupManager/PopupCollection/Panel/gunGroup/SUNGPHU_2");
    EXPECT_FALSE(locked->btnClame->interactable());
    EXPECT_EQ(locked->icon->color(), engine::Color(0.f, 0.f, 0.f, 1.f));

    const int gold = user().Item(ItemID::Gold);
    Tap(std::string(kMagma) + "/btnClame");
    EXPECT_EQ(user().Item(ItemID::Gold), gold + 500);
    EXPECT_TRUE(Contains(user().lstGunclaim(), ItemID::Magma_1));
    // Read before anything else saves: the gold's own save must carry the claim.
    const auto saved = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    driver.RunSeconds(1);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupClaimItem));
    EXPECT_EQ(Popup<PopupClaimItem>(PopupID::PopupClaimItem)->itemValue.item, ItemID::Gold);
    EXPECT_FALSE(cell->btnClame->gameObject().activeSelf());
    EXPECT_TRUE(cell->objTick->activeSelf());
    EXPECT_FLOAT_EQ(cell->bgr->color().a, CellCollection::kDimAlpha);

    // A second tap of the same cell, as a stale button would send it, pays nothing more.
    cell->OnClaim();
    EXPECT_EQ(user().Item(ItemID::Gold), gold + 500);
    EXPECT_EQ(std::ranges::count(user().lstGunclaim(), ItemID::Magma_1), 1);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(Contains(saved->gunclaim, ItemID::Magma_1));
}

// Headless runs of the game itself: the first claims the starting gun's collection gold and quits;
// the second start finds it claimed (dimmed, ticked, no claim button) and cannot pay it again.
TEST(CollectionScenario, AClaimSurvivesARestartAndCannotBeTakenTwice) {
    railfort::testing::TempDataDir dir;
    const auto run = [&dir](const std::string& name, const std::string& script) {
        const auto scriptFile = dir.path() / (name + ".script");
        std::ofstream(scriptFile) << script;
        const std::string command = std::string("'") + RAILFORT_BINARY +
                                    "' --headless --seconds 20 --seed 5 --data-dir '" + dir.path().string() +
                                    "' --script '" + scriptFile.string() + "' > '" +
                                    (dir.path() / (name + ".log")).string() + "' 2>&1";
        return std::system(command.c_str());
    };
    const std::string open =
        std::string("wait 11\npopup PopupCollection\nframes 30\ntap ") + kExtraTab + "\n";
    ASSERT_EQ(run("first", open + "tap " + kMagma + "/btnClame\nwait 2\nquit\n"), 0)
        << ReadAll(dir.path() / "first.log");
    const auto dump = dir.path() / "second.txt";
    ASSERT_EQ(run("second", open + "dump " + dump.string() + "\nquit\n"), 0)
        << ReadAll(dir.path() / "second.log");

    engine::Application::SetPersistentDataPath(dir.path());
    const auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    EXPECT_EQ(std::ranges::count(profile->gunclaim, ItemID::Magma_1), 1);
    EXPECT_EQ(profile->items.at(ItemID::Gold), 2000 + 500);
    const std::string tree = ReadAll(dump);
    EXPECT_NE(tree.find("gun=SUNGPHU_1 owned claimed"), std::string::npos) << tree;
    EXPECT_EQ(run("third", open + "tap " + kMagma + "/btnClame\nquit\n"), 2 << 8)
        << "the claim button is gone after a restart";
}

namespace {

struct Span {
    float left;
    float right;
};

// Where a rectangle lies across the screen, or, with a text, where its centred text runs.
Span Across(engine::Transform& transform, const engine::Text* text = nullptr) {
    auto& rect = static_cast<engine::RectTransform&>(transform);
    const auto corners = rect.GetWorldCorners();
    if (!text)
        return {corners[0].x, corners[2].x};
    const float half = text->preferredWidth() / 2.f * (corners[2].x - corners[0].x) / rect.rect().width;
    const float centre = (corners[0].x + corners[2].x) / 2.f;
    return {centre - half, centre + half};
}

// The reward row of the main gun with the largest gold, left to right: "REWARD" clear of the
// cell's rounded edge, the coin, the amount, the claim button, none touching the next.
TEST_F(ShopTest, ACollectionCellsRewardRowDoesNotCrowd) {
    popups().OpenPopup(PopupID::PopupCollection);
    driver.RunSeconds(1);
    auto* cell = Find<CellCollection>("PopupManager/PopupCollection/Panel/gunGroup/AR_1");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->txtCoin->text(), "12000");
    const Span box = Across(cell->transform());
    const float edge = (box.right - box.left) * 16.f / 490.f;
    const Span reward = Across(cell->txtReward->transform(), cell->txtReward.get());
    const Span coin = Across(cell->imgcoin->transform());
    const Span amount = Across(cell->txtCoin->transform(), cell->txtCoin.get());
    const Span claim = Across(cell->btnClame->transform());
    EXPECT_GE(reward.left, box.left + edge);
    EXPECT_LT(reward.right, coin.left);
    EXPECT_LT(coin.right, amount.left);
    EXPECT_LT(amount.right, claim.left);
}

} // namespace
