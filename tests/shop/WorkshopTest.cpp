#include "tests/shop/ShopFixture.h"

#include "home/workshop/GunButton.h"
#include "home/workshop/GunButtonInventory.h"
#include "home/workshop/GunInforUI.h"
#include "home/workshop/GunTable.h"
#include "home/workshop/InventoryManager.h"
#include "home/workshop/InventoryPanel.h"
#include "home/workshop/PieceGun.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using shoptest::ShopTest;

constexpr const char* kWorkshop = "PopupManager/PopupWorkShop/Panel/";
constexpr const char* kSlots = "PopupManager/PopupWorkShop/Panel/InventoryPanel/";

bool Shown(const engine::Button* button) {
    return button && button->gameObject().activeSelf();
}

} // namespace

// Opening chooses the first main gun not owned; with its pieces exactly there it can be built,
// which spends them, lists it as owned in the main list, and offers to equip it. Equipping ends
// the workshop tutorial for good.
TEST_F(ShopTest, AGunBuiltFromExactPiecesIsOwnedAndEquipped) {
    user().Item(ItemID::Manh_NaoSung) = 20;
    popups().OpenPopup(PopupID::PopupWorkShop);
    driver.RunSeconds(1);
    auto* workshop = Popup<InventoryManager>(PopupID::PopupWorkShop);
    ASSERT_NE(workshop, nullptr);
    ASSERT_NE(workshop->gunInventory, nullptr);
    EXPECT_EQ(workshop->gunInventory->gunName, GunName::AR_36);
    GunInforUI& info = *workshop->gunInfor;
    auto* cell = Find<GunButtonInventory>(std::string(kWorkshop) + "gunGroup/AR_36");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->desc->text(), "Co the nang cap");
    EXPECT_EQ(cell->status->text(), "Chua so huu");
    EXPECT_TRUE(cell->focus->activeSelf());
    auto* row = Find<PieceGun>(std::string(kWorkshop) + "gunInfor/pieceGuns/Manh_NaoSung");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_EQ(row->amountText->text(), "20/20");
    EXPECT_FALSE(row->notEnought->gameObject().activeSelf());
    EXPECT_TRUE(info.TutSelect->activeSelf());

    Tap(std::string(kWorkshop) + "gunInfor/unlockButton");
    EXPECT_EQ(user().Item(ItemID::Manh_NaoSung), 0);
    EXPECT_EQ(user().ListUserGun(), (std::vector<ItemID>{ItemID::gun_1}));
    cell = Find<GunButtonInventory>(std::string(kWorkshop) + "gunGroup/AR_36");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->status->text(), "Da so huu");
    EXPECT_TRUE(cell->focus->activeSelf()) << "the rebuilt list keeps the built gun chosen";
    EXPECT_FALSE(Shown(info.unlockButton.get()));
    EXPECT_FALSE(row->gameObject().activeSelf()) << "an owned gun lists no pieces";
    ASSERT_TRUE(Shown(info.equipBtn.get()));
    EXPECT_FALSE(GunTable::Instance().guns.front().isUnlock) << "the gun table itself never changes";

    Tap(std::string(kWorkshop) + "gunInfor/equipBtn");
    EXPECT_EQ(user().GunUsing(), ItemID::gun_1);
    EXPECT_EQ(user().Item(ItemID::TutSlectWorkShop), 1);
    EXPECT_TRUE(Shown(info.equipedBtn.get()));
    EXPECT_FALSE(Shown(info.equipBtn.get()));
    EXPECT_FALSE(info.TutSelect->activeSelf());
    EXPECT_FALSE(info.tutTam.front()->activeSelf());
}

// Ownership comes from either owned list, whatever the tab; a gun short of pieces shows the
// shortage and no build button; with every main gun owned nothing is chosen.
TEST_F(ShopTest, OwnershipAndShortagesShowInTheWorkshop) {
    user().ListBotGun().push_back(ItemID::gun_1);
    user().Item(ItemID::Manh_NaoSung) = 4;
    popups().OpenPopup(PopupID::PopupWorkShop);
    driver.RunSeconds(1);
    auto* workshop = Popup<InventoryManager>(PopupID::PopupWorkShop);
    ASSERT_NE(workshop, nullptr);
    EXPECT_EQ(Find<GunButtonInventory>(std::string(kWorkshop) + "gunGroup/AR_36")->status->text(),
              "Da so huu");
    ASSERT_NE(workshop->gunInventory, nullptr);
    EXPECT_EQ(workshop->gunInventory->gunName, GunName::AR_4A1);
    auto* row = Find<PieceGun>(std::string(kWorkshop) + "gunInfor/pieceGuns/Manh_NaoSung");
    EXPECT_EQ(row->amountText->text(), "4/10");
    EXPECT_TRUE(row->notEnought->gameObject().activeSelf());
    EXPECT_FALSE(Shown(workshop->gunInfor->unlockButton.get()));
    EXPECT_EQ(Find<GunButtonInventory>(std::string(kWorkshop) + "gunGroup/AR_4A1")->desc->text(),
              "Chua du vat lieu");

    for (const GunInventory& gun : workshop->guns)
        user().ListUserGun().push_back(gun.gunID);
    workshop->OnTabSungChinh();
    EXPECT_EQ(workshop->gunInventory, nullptr);
    EXPECT_EQ(workshop->gunInfor->gunInventory->gunName, GunName::AR_4A1) << "the panel keeps what it showed";
}

// Dragging one slot's gun onto another, onto its own slot, and off every slot: only the slots'
// gun records move, and letting go off the slots leaves each slot holding a gun.
TEST_F(ShopTest, DraggingBetweenGunSlots) {
    popups().OpenPopup(PopupID::PopupWorkShop);
    driver.RunSeconds(1);
    auto* panel = Find<InventoryPanel>("PopupManager/PopupWorkShop/Panel/InventoryPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->gunSlots.size(), 3u);
    GunButton& main = *panel->gunSlots[0];
    GunButton& extra = *panel->gunSlots[1];
    const auto mainGun = main.gunBase;
    const auto extraGun = extra.gunBase;
    const engine::Vector2 mainAt = PointOf(std::string(kSlots) + "slot0");
    const engine::Vector2 extraAt = PointOf(std::string(kSlots) + "slot1");
    const engine::Vector2 off = mainAt + engine::Vector2{0.f, 400.f};

    struct Case {
        const char* what;
        engine::Vector2 to;
        std::shared_ptr<Gun> mainAfter;
    };
    // The release leaves the slot under the finger, which takes its own gun back; the slot the drag
    // began on keeps what the drop gave it.
    const std::vector<Case> cases{
        {"onto its own slot", mainAt + engine::Vector2{20.f, 0.f}, mainGun},
        {"off every slot", off, mainGun},
        {"onto the extra slot", extraAt, extraGun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.gun = mainGun;
        ASSERT_TRUE(driver.Drag(mainAt, c.to, 0.3));
        driver.RunSeconds(0.1);
        EXPECT_EQ(main.gun, c.mainAfter);
        EXPECT_EQ(extra.gun, extraGun);
        EXPECT_EQ(panel->buttonSellect, nullptr);
        EXPECT_EQ(panel->buttonTemp, nullptr);
        EXPECT_EQ(main.gunBase, mainGun) << "a slot's own gun never changes";
        EXPECT_EQ(main.level->text(), "LV. 2") << "no handler redraws a slot";
    }
}

namespace {

// A slot's level reads inside its inner frame (16 px in from the 170 px slot's edge), not across
// the frame's line.
TEST_F(ShopTest, ASlotsLevelSitsInsideItsFrame) {
    popups().OpenPopup(PopupID::PopupWorkShop);
    driver.RunSeconds(1);
    auto* panel = Find<InventoryPanel>("PopupManager/PopupWorkShop/Panel/InventoryPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->gunSlots.empty());
    GunButton& slot = *panel->gunSlots[0];
    const auto box = static_cast<engine::RectTransform&>(slot.transform()).GetWorldCorners();
    const auto label = static_cast<engine::RectTransform&>(slot.level->transform()).GetWorldCorners();
    const float inset = (box[2].y - box[0].y) * 18.f / 170.f;
    EXPECT_GE(label[0].y, box[0].y + inset);
}

} // namespace
