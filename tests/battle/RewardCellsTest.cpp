/*
 * Checks how reward amounts are shown, both in a cell filled on demand and in a counter bound to
 * one entry of the user's profile. The fixture prepares the data path, a scene and the profile,
 * then each test builds its widget from a template and compares its text and icon. The cell
 * changes only when the test calls it, while the counter must react to writes made through
 * User::Item.
 */
#include "battle/popups/ItemValueCell.h"
#include "battle/popups/ItemvalueUi.h"
#include "profile/User.h"

#include "framework/utils/SpriteManager.h"

#include "support/TempDataDir.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class RewardCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        // Must come before User::Init, which would otherwise run with whatever data path was set
        // earlier.
        engine::Application::SetPersistentDataPath(dir.path());
        engine::SceneManager::ActiveOrDefault();
        User::Instance().Init();
    }

    railfort::testing::TempDataDir dir;
};

TEST_F(RewardCellsTest, ValueCellTextsAndIcons) {
    struct Case {
        ItemValue item;
        // No value gives the default "x", whereas an empty string gives no prefix at all, so 20
        // reads "20".
        std::optional<std::string> prefix;
        bool toKMB;
        bool skinHero;
        const char* text;
        ItemID spriteOf;
        int spriteIndex;
    };
    const std::vector<Case> cases{
        {{ItemID::Gold, 1500}, std::nullopt, true, false, "x1.5K", ItemID::Gold, 0},
        {{ItemID::Gold, 1500}, "+", false, false, "+1500", ItemID::Gold, 0},
        {{ItemID::thorAmount, 20}, "", false, false, "20", ItemID::thorAmount, 1},
        {{ItemID::Manh_LoXo, 2}, std::nullopt, false, true, "x2", ItemID::SkinFree, 0},
    };
    // One cell serves all rows, so each row must also overwrite what the previous one left.
    auto* cell = engine::Templates::Build("ItemValueCell").GetComponent<ItemValueCell>();
    for (const Case& c : cases) {
        cell->isSkinHero = c.skinHero;
        cell->SetDataForItem(c.item, c.prefix, false, c.toKMB);
        EXPECT_EQ(cell->txtValue->text(), c.text);
        EXPECT_EQ(cell->value, c.item.value);
        EXPECT_EQ(cell->itemID, c.item.item);
        EXPECT_EQ(cell->icon->sprite(), SpriteManager::GetSprite(c.spriteOf, c.spriteIndex)) << c.text;
    }
    // isSkinHero is still true from the last row, yet this call shows the item's own sprite
    // instead of SkinFree.
    cell->SetData();
    EXPECT_EQ(cell->icon->sprite(), SpriteManager::GetSprite(ItemID::Manh_LoXo));
}

TEST_F(RewardCellsTest, CounterFollowsItsItemOnly) {
    User& user = User::Instance();
    user.Item(ItemID::thorAmount) = 1200;
    engine::GameObject& go = engine::Templates::Build("ItemvalueUi");
    // Inactive while itemID is assigned, so that enabling it picks up thorAmount.
    go.SetActive(false);
    auto* counter = go.GetComponent<ItemvalueUi>();
    counter->itemID = ItemID::thorAmount;
    go.SetActive(true);
    EXPECT_EQ(counter->txtValue->text(), "1.2K");
    EXPECT_EQ(counter->icon->sprite(), SpriteManager::GetSprite(ItemID::thorAmount));

    // 1201 still shortens to "1.2K"; the write of 7 below is what proves the text follows.
    user.Item(ItemID::thorAmount) += 1;
    EXPECT_EQ(counter->txtValue->text(), "1.2K");
    user.Item(ItemID::thorAmount) = 7;
    EXPECT_EQ(counter->txtValue->text(), "7");
    user.Item(ItemID::Gold) = 99999;
    EXPECT_EQ(counter->txtValue->text(), "7");

    // Enabled again, it shows what changed while it was away and keeps following.
    go.SetActive(false);
    user.Item(ItemID::thorAmount) = 2500000;
    go.SetActive(true);
    EXPECT_EQ(counter->txtValue->text(), "2.5M");
    user.Item(ItemID::thorAmount) = 8;
    EXPECT_EQ(counter->txtValue->text(), "8");
}

} // namespace
