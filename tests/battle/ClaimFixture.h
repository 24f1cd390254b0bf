#pragma once

#include "battle/popups/PopupClaimItem.h"
#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "framework/popup/PopupManager.h"
#include "framework/popup/PopupNotice.h"

#include "support/StartedGame.h"

#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace claimtest {

class ClaimTest : public railfort::testing::StartedGame {
protected:
    static constexpr const char* kX2 = "PopupManager/PopupClaimItem/Panel/btnX2";
    static constexpr const char* kCollect = "PopupManager/PopupClaimItem/Panel/OkCollect";
    static constexpr const char* kNoThanks = "PopupManager/PopupClaimItem/btnNothanks";

    void SetUp() override {
        StartedGame::SetUp();
        ASSERT_NE(BuyManager::Instance(), nullptr);
    }

    static void Open(ItemValue reward) {
        PopupManager::Instance()->OpenPopup<PopupClaimItem>(
            PopupID::PopupClaimItem, [reward](PopupClaimItem& popup) { popup.SetData(reward, true); });
    }

    static PopupClaimItem* Claim() {
        auto* popup = PopupManager::Instance()->GetPopup(PopupID::PopupClaimItem);
        return popup ? popup->GetComponent<PopupClaimItem>() : nullptr;
    }

    static bool ClaimOpen() { return PopupManager::Instance()->IsPopupActive(PopupID::PopupClaimItem); }

    static PopupID Showing() { return PopupManager::Instance()->showingPopup(); }

    static std::string NoticeTitle() {
        auto* notice = PopupManager::Instance()->GetPopup(PopupID::PopupNotice);
        return notice ? notice->GetComponent<PopupNotice>()->txtTitle->text() : std::string();
    }
};

} // namespace claimtest
