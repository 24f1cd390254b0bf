#include "tests/shop/ShopFixture.h"

#include "home/notices/NotEnoughtItem.h"
#include "home/notices/PopupNewUnlockSkin.h"
#include "home/notices/TutManage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>

#include <string>
#include <vector>

namespace {

using shoptest::ShopTest;

} // namespace

// The missing-item notice tells the player what is short, and its button sends them to the mode
// popup after closing itself.
TEST_F(ShopTest, TheMissingItemNoticeSendsThePlayerToPlay) {
    popups().OpenPopup(PopupID::PopupNotEnoughItem);
    driver.RunSeconds(1);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupNotEnoughItem));
    EXPECT_EQ(Find<engine::Text>("PopupManager/PopupNotEnoughItem/Panel/Header/txtTitle")->text(),
              "NOT ENOUGH MATERIALS");
    EXPECT_EQ(Find<engine::Text>("PopupManager/PopupNotEnoughItem/Panel/description")->text(),
              "Play battles to collect more!");
    engine::Debug::ClearCaptured();
    Tap("PopupManager/PopupNotEnoughItem/Panel/btnGo");
    driver.RunSeconds(1);
    EXPECT_FALSE(popups().IsPopupActive(PopupID::PopupNotEnoughItem));
    EXPECT_TRUE(popups().IsPopupActive(PopupID::PopupSelectMode));
}

// The home tutorial shows the button of the profile's step only; at step 1 the hint leads to the
// workshop once, and from step 2 on it stays hidden.
TEST_F(ShopTest, TheHomeTutorialLeadsToTheWorkshopOnce) {
    struct Case {
        int step;
        int weaponTutorial;
        std::vector<float> scales;
        bool hint;
    };
    const std::vector<Case> cases{
        {1, 0, {0.f, 1.f, 0.f}, true},
        {1, 1, {0.f, 1.f, 0.f}, false},
        {2, 0, {0.f, 0.f, 1.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        user().IndexBtnTutData(c.step);
        user().Item(ItemID::TutUpgradeWeapon) = c.weaponTutorial;
        engine::GameObject* root = engine::GameObject::Create("TutManage");
        auto* tut = root->AddComponent<TutManage>();
        tut->panelTut = engine::GameObject::Create("panelTut", &root->transform());
        for (int i = 0; i < 3; ++i)
            tut->ButtonHome.emplace_back(
                engine::GameObject::Create("button" + std::to_string(i), &root->transform())
                    ->AddComponent<engine::Button>());
        tut->SetTutPanel();
        for (size_t i = 0; i < c.scales.size(); ++i)
            EXPECT_EQ(tut->ButtonHome[i]->transform().localScale().x, c.scales[i]) << i;
        if (c.step == 1) {
            EXPECT_EQ(tut->panelTut->activeSelf(), c.hint);
        }
        if (c.hint) {
            tut->ButtonHome[1]->onClick.Invoke();
            driver.RunSeconds(1);
            EXPECT_FALSE(tut->panelTut->activeSelf());
            EXPECT_TRUE(popups().IsPopupActive(PopupID::PopupWorkShop));
            EXPECT_EQ(user().Item(ItemID::TutUpgradeWeapon), 1);
            popups().CloseCurrentPopup();
            driver.RunSeconds(1);
        }
        engine::DestroyImmediate(root);
    }
}

// The new-skin popup dresses the hero in the first hero skin naming the unlocked id; an id that
// names no hero skin, or only a skin of another kind, leaves the figure as it was.
TEST_F(ShopTest, TheNewSkinPopupWearsTheFirstHeroSkinNamingTheId) {
    auto data = std::make_shared<engine::skeletal::SkeletonData>();
    for (const char* name : {"default", "Weapon/Magma_1", "Char/char_blue", "Char/char_blue_2", "Char/main"})
        data->skins.push_back(std::make_shared<engine::skeletal::Skin>(name));
    popups().OpenPopup(PopupID::PopupNewUnlockSkin);
    driver.RunSeconds(1);
    auto* popup = Popup<PopupNewUnlockSkin>(PopupID::PopupNewUnlockSkin);
    ASSERT_NE(popup, nullptr);
    popup->skeletonGraphic->SetSkeletonData(data);

    struct Case {
        const char* unlocked;
        const char* worn;
    };
    for (const Case& c : {Case{"char_blue", "Char/char_blue"}, Case{"main", "Char/main"},
                          Case{"luffy", "Char/main"}, Case{"Magma_1", "Char/main"}}) {
        SCOPED_TRACE(c.unlocked);
        popup->SetData(c.unlocked);
        const auto& skin = popup->skeletonGraphic->skeleton().skin();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->name(), c.worn);
        EXPECT_EQ(popup->skinsNV,
                  (std::vector<std::string>{"Char/char_blue", "Char/char_blue_2", "Char/main"}));
    }
}
