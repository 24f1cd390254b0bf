#include "tests/home/HomeFixture.h"

#include "home/HomePanelController.h"

#include "framework/GameScene.h"

#include "profile/ItemType.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using hometest::HomeFaceTest;

HomePanelController& Panel() {
    return *GameScene::main()->homePanel;
}

} // namespace

// The face reads the profile each time it comes up: the stage, the talent hint (only at stage 3
// before the talent tutorial), the garage hint until the car tutorial's end, and a screen not in
// the game yet greyed out.
TEST_F(HomeFaceTest, TheFaceShowsTheStageAndItsHintsFromTheProfile) {
    struct Case {
        int playingLevel;
        int talentTutorial;
        int carTutorial;
        const char* stage;
        bool talentHint;
        bool garageHint;
    };
    for (const Case& c : {Case{0, 0, 0, "STAGE 1", false, true}, Case{2, 0, 1, "STAGE 3", true, true},
                          Case{2, 1, 2, "STAGE 3", false, false}, Case{3, 0, 2, "STAGE 4", false, false}}) {
        SCOPED_TRACE(c.stage);
        user().Item(ItemID::PlayingLevel) = c.playingLevel;
        user().Item(ItemID::tutTalent) = c.talentTutorial;
        user().Item(ItemID::TutUpgradeCar) = c.carTutorial;
        ReturnHome();
        EXPECT_EQ(Panel().levelText->text(), c.stage);
        EXPECT_EQ(Panel().tutTalent->activeSelf(), c.talentHint);
        EXPECT_EQ(Panel().tutUpgradeCar->activeSelf(), c.garageHint);
    }
    EXPECT_TRUE(Panel().workShop->interactable());
    EXPECT_TRUE(Panel().selectModeBtn->interactable());
    EXPECT_TRUE(Panel().btnSpinWheel->interactable());
    EXPECT_TRUE(Panel().heroesBtn->interactable());
}

// Each tap grants a skin not yet owned and wears it; the third tap hides the button for this
// visit; with every skin owned a tap grants nothing.
TEST_F(HomeFaceTest, TheFreeSkinButtonGrantsOnlyNewSkins) {
    const std::size_t owned = user().ListCharSkin().size();
    Tap("freeSkinBtn");
    driver.RunSeconds(1);
    ASSERT_EQ(user().ListCharSkin().size(), owned + 1);
    const ItemID granted = user().ListCharSkin().back();
    EXPECT_EQ(user().CurrentPlayerSkin(), granted);
    EXPECT_EQ(std::ranges::count(user().ListCharSkin(), granted), 1);
    EXPECT_TRUE(IsOpen(PopupID::PopupNewUnlockSkin));
    popups().CloseCurrentPopup();
    driver.RunSeconds(1);

    user().ListCharSkin() = ItemType::Skins();
    user().Item(ItemID::solanfreeSkin) = 0;
    Tap("freeSkinBtn");
    driver.RunSeconds(1);
    EXPECT_EQ(user().ListCharSkin().size(), ItemType::Skins().size());
    EXPECT_EQ(user().Item(ItemID::solanfreeSkin), 1);
    EXPECT_FALSE(Panel().freeSkinBtn->gameObject().activeSelf());
    EXPECT_FALSE(IsOpen(PopupID::PopupNewUnlockSkin));
}

// The remove-ads pack hides its button for good.
TEST_F(HomeFaceTest, RemovingAdsHidesTheButtonOnEveryVisit) {
    Tap("btnRemoveAds");
    driver.RunSeconds(1);
    EXPECT_EQ(user().Item(ItemID::RemoveAds), 1);
    EXPECT_FALSE(Panel().btnRemoveAds->gameObject().activeSelf());
    ReturnHome();
    EXPECT_FALSE(Panel().btnRemoveAds->gameObject().activeSelf());
}
