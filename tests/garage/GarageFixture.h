#pragma once

#include "home/carupgrade/PopupCarUpgrade.h"
#include "home/evolve/EvolvePopup.h"
#include "home/roster/GroupSkinUI.h"
#include "home/roster/HeroSlots.h"
#include "home/roster/ItemSkin.h"
#include "home/roster/NewSkinUnlockPop.h"

#include "profile/User.h"

#include "framework/DataPersistent.h"

#include "support/StartedGame.h"

#include "engine/core/GameObject.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace garagetest {

// A returning player at home with the garage open on the car tab.
class GarageTest : public railfort::testing::StartedGame {
protected:
    static constexpr const char* kTab = "PopupManager/PopupCarUpgrade/Panel/GroupSkinUI/";

    void SetUp() override {
        StartedGame::SetUp();
        garage = Open<PopupCarUpgrade>(PopupID::PopupCarUpgrade);
        driver.RunSeconds(1);
        ASSERT_NE(garage, nullptr);
        ASSERT_TRUE(IsOpen(PopupID::PopupCarUpgrade));
    }

    GroupSkinUI& Tab() { return *garage->groupSkin; }

    // Shown afresh, so the garage reads the profile's car again.
    void Reopen() {
        popups().OnClosePopup(PopupID::PopupCarUpgrade);
        driver.RunSeconds(1);
        popups().OpenPopup(PopupID::PopupCarUpgrade);
        driver.RunSeconds(0.5);
    }

    // The heroes tab on one slot, with one of its heroes picked.
    void Pick(int slot, ItemID hero) {
        garage->OpenSkinsTab();
        const char* buttons[4] = {"PlayerBtn", "Bot1Btn", "Bot2Btn", "Bot3Btn"};
        Tap(std::string(kTab) + buttons[slot]);
        driver.RunSeconds(0.2);
        Tap(std::string(kTab) + "groupSkin/" + ToString(hero));
        driver.RunSeconds(0.2);
    }

    static std::shared_ptr<UserBot> Hero(TypeBot type, ItemID id) {
        for (const auto& hero : *HeroSlots::List(type))
            if (hero->id == id)
                return hero;
        return nullptr;
    }

    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject().activeSelf();
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text ? text->text() : "<none>";
    }

    void RunUntilNoAd() {
        for (int i = 0; i < 10 && !engine::sdk::FullScreenAd::showing(); ++i)
            driver.RunSeconds(1.0 / 60.0);
        for (int i = 0; i < 600 && engine::sdk::FullScreenAd::showing(); ++i)
            driver.RunSeconds(1.0 / 60.0);
        driver.RunSeconds(0.5);
    }

    // Saves what is pending and reads the profile file back as a new run would.
    static void Reload() {
        ASSERT_TRUE(DataPersistent::Flush());
        User::Instance().Init();
    }

    PopupCarUpgrade* garage = nullptr;
};

} // namespace garagetest
