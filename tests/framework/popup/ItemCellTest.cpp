/*
 * Drives one cell through several combinations of flag and skip and checks which sprite its image
 * ends up with. The sprites come from a small JSON manifest written to a temporary directory,
 * which has to exist before the resource root points there and anything is looked up. Expected
 * sprites are compared by pointer with what the library returns for the same names.
 */
#include "framework/popup/ItemCell.h"
#include "framework/utils/SpriteManager.h"

#include "support/TempDataDir.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(ItemCell, ShowsTheItemsIconOrGoldAndResets) {
    railfort::testing::TempDataDir dir;
    std::filesystem::create_directories(dir.path() / "Manager");
    std::ofstream(dir.path() / "Manager" / "SpriteManager.json") << R"({
        "sprites": {"Gold": {}, "Ticket": {}},
        "itemSprites": [{"ID": "Gold", "sprite": "Gold"}, {"ID": "ticket", "sprite": "Ticket"}]})";
    engine::Resources::SetDataRoot(dir.path());
    engine::SceneManager::ActiveOrDefault();
    engine::GameObject* go = engine::GameObject::Create("Cell");
    go->AddComponent<engine::RectTransform>();
    auto* cell = go->AddComponent<Vardo::Core::ItemCell>();
    cell->icon = go->AddComponent<engine::Image>();
    const engine::Sprite* gold = engine::SpriteLibrary::Get("Gold");
    const engine::Sprite* ticket = engine::SpriteLibrary::Get("Ticket");

    struct Case {
        std::int32_t flag;
        bool skipIcon;
        const engine::Sprite* shown;
    };
    // Flag 0 shows the item's own icon, while 1 and -3 both show gold, so a negative flag counts
    // like a positive one. With skipIcon set the image stays without a sprite.
    for (Case c :
         {Case{0, false, ticket}, Case{1, false, gold}, Case{-3, false, gold}, Case{0, true, nullptr}}) {
        SCOPED_TRACE(c.flag);
        // The last round follows one that showed gold, so its null result needs the old sprite
        // cleared first.
        cell->Reset();
        cell->SetData(ItemID::ticket, c.flag, c.skipIcon);
        EXPECT_EQ(cell->itemID, ItemID::ticket);
        EXPECT_EQ(cell->icon->sprite(), c.shown);
    }
    cell->Reset();
    EXPECT_EQ(cell->itemID, ItemID::None);
    EXPECT_EQ(cell->icon->sprite(), nullptr);
}
