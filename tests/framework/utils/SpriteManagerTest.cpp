/*
 * Checks sprite lookup by item id and index against a small JSON file written to a temporary data
 * folder. The fixture writes the file and points the engine's resources at it before the test body
 * makes its first lookup.
 */
#include "framework/utils/SpriteManager.h"

#include "support/TempDataDir.h"

#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SpriteManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder must exist first, since an ofstream does not create directories and would
        // fail without a word.
        std::filesystem::create_directories(dir.path() / "Manager");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the data root is set.
        std::ofstream(dir.path() / "Manager" / "SpriteManager.json") << R"({
            "sprites": {"Gold": {"color": "#FFD700"}, "GoldPile": {}, "GoldNoel": {}, "Ticket": {}},
            "itemSprites": [
                {"ID": "Gold", "sprite": "Gold", "others": ["GoldPile", "GoldNoel"]},
                {"ID": "Gold", "sprite": "Ticket"},
                {"ID": 3901, "sprite": "Ticket"},
                {"ID": "no_such_item", "sprite": "Ticket"}
            ]})";
        engine::Resources::SetDataRoot(dir.path());
    }

    railfort::testing::TempDataDir dir;
};

} // namespace

TEST_F(SpriteManagerTest, LooksUpTheFirstEntryByIdAndIndex) {
    EXPECT_EQ(SpriteManager::GetSprite(ItemID::Gold, 0), engine::SpriteLibrary::Get("Gold"));
    EXPECT_EQ(SpriteManager::GetSprite(ItemID::Gold), engine::SpriteLibrary::Get("Gold"));
    // Index 0 is the entry's main sprite and higher ones shift into "others" by one, so 2 means
    // the second of them; 3 is past the end and gives null.
    EXPECT_EQ(SpriteManager::GetSprite(ItemID::Gold, 1), engine::SpriteLibrary::Get("GoldPile"));
    EXPECT_EQ(SpriteManager::GetSprite(ItemID::Gold, 2), engine::SpriteLibrary::Get("GoldNoel"));
    EXPECT_EQ(SpriteManager::GetSprite(ItemID::Gold, 3), nullptr);
    EXPECT_EQ(SpriteManager::GetSprite(ItemID::ticket), nullptr);
    EXPECT_EQ(SpriteManager::GetSpriteOther(ItemID::Gold), engine::SpriteLibrary::Get("GoldPile"));
    // Four entries are written and three remain after loading. The entry with the numeric id is
    // reached by a cast.
    EXPECT_EQ(SpriteManager::instance().itemSprites.size(), 3u);
    EXPECT_NE(SpriteManager::GetSprite(static_cast<ItemID>(3901)), nullptr);
}
