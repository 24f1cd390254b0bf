/*
 * Opens the heroes popup on a started game and checks what its skin list does with the profile's
 * owned skins, then checks SkinManager's lookup alone on a hand-made list. The first test writes
 * the owned skins and the worn one to the profile before the popup opens, then reads the cells,
 * the figure and the select marks from the live popup. The second needs no game: it reuses one
 * result across two lookups.
 */
#include "home/heroes/HeroesPopup.h"
#include "home/heroes/ButtonSelectHero.h"
#include "home/roster/ItemSkin.h"

#include "profile/User.h"

#include "support/StartedGame.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Image.h"

namespace {

using HeroesPopupTest = railfort::testing::StartedGame;

// One empty cell per owned skin, each safe to tap; the figure keeps its skin when no "Char" skin
// of its data holds the slot's skin name.
TEST_F(HeroesPopupTest, OwnedSkinsGiveEmptyCellsAndTheFigureKeepsItsSkin) {
    user().ListCharSkin() = {ItemID::char_blue, ItemID::luffy};
    user().CurrentPlayerSkin(ItemID::char_blue);
    auto* popup = Open<HeroesPopup>(PopupID::PopupHeroes);
    driver.RunSeconds(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(IsOpen(PopupID::PopupHeroes));
    ASSERT_EQ(popup->groupSkin->children().size(), 2u);
    for (engine::Transform* child : popup->groupSkin->children()) {
        auto* cell = child->gameObject().GetComponent<ItemSkin>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->bot, nullptr);
        // With bot null, this call passes if it neither crashes nor changes currentSkin, which is
        // checked after the loop.
        cell->Select();
    }
    EXPECT_EQ(HeroesPopup::currentSkin.skinID, ItemID::char_blue);
    EXPECT_TRUE(popup->skinsNV.empty());
    EXPECT_EQ(popup->skeletonGraphic->skeleton().skin()->name(), "main");
    Tap("PopupManager/PopupHeroes/Panel/Bot1Btn");
    EXPECT_TRUE(Find<ButtonSelectHero>("PopupManager/PopupHeroes/Panel/Bot1Btn")->imageSelect->activeSelf());
    EXPECT_FALSE(
        Find<ButtonSelectHero>("PopupManager/PopupHeroes/Panel/PlayerBtn")->imageSelect->activeSelf());
}

TEST(SkinManagerTest, TheLastEntryOfAnIdWinsAndAMissingIdKeepsTheResult) {
    SkinManager registry;
    const engine::Sprite* first = engine::SpriteLibrary::Get("Art/IconBot/main");
    const engine::Sprite* second = engine::SpriteLibrary::Get("Art/IconBot/luffy");
    // Both entries share one id, so the icon and name tell which was taken: "B" with the second
    // sprite.
    registry.skinDatas = {{ItemID::main, "A", first}, {ItemID::main, "B", second}};
    SkinData result;
    registry.GetCurrentSkin(ItemID::main, result);
    EXPECT_EQ(result.skinIcon, second);
    // No entry has this id, so result must still hold "B" from the call before; a fresh SkinData
    // here would prove nothing.
    registry.GetCurrentSkin(ItemID::tanjiro, result);
    EXPECT_EQ(result.skinName, "B");
}

} // namespace
