#pragma once

#include "profile/User.h"
#include "profile/buy/BuyManager.h"
#include "profile/buy/InAppManager.h"
#include "services/AdsManager.h"
#include "services/FirebaseManager.h"

#include "framework/popup/PopupManager.h"
#include "framework/popup/PopupNotice.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Text.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buytest {

// A fresh profile in a folder of the test's own, the popup layer, the gate and its store, and the
// ads manager; `StartAds` brings rewarded ads up as the start-up does.
class BuyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        engine::SceneManager::ActiveOrDefault();
        User::Instance().Init();
        popups = engine::Templates::Build("PopupManager").GetComponent<PopupManager>();
        gate = engine::Templates::Build("BuyManager").GetComponent<BuyManager>();
        store = engine::Templates::Build("InAppManager").GetComponent<InAppManager>();
        ads = engine::GameObject::Create("AdsManager")->AddComponent<MyGame::AdsManager>();
        Frames();
    }

    void StartAds() {
        engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        Frames();
        ads->Init();
        Frames(3);
    }

    // Lets an ad that was asked for come up, run its course and close.
    static void RunUntilNoAd() {
        for (int i = 0; i < 10 && !engine::sdk::FullScreenAd::showing(); ++i)
            Frames();
        for (int i = 0; i < 600 && engine::sdk::FullScreenAd::showing(); ++i)
            Frames();
        Frames(3);
        // A close without its reward waits this long for a late one.
        Frames(static_cast<int>(MyGame::AdsManager::kLateRewardSeconds * 60.0) + 1);
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::Step(1.0 / 60.0);
    }

    static engine::sdk::ServiceSettings& Settings() { return engine::sdk::Services::settings(); }

    // Buys with a callback that records every answer.
    void Buy(std::vector<ItemValueFloat> requirements, AdLocation location = AdLocation::ShopPack,
             BuyManager::Rewards rewards = nullptr, BuyManager::ClaimCallback claimed = {}) {
        gate->Buy(
            std::move(requirements), std::move(rewards), [this](bool ok) { answers.push_back(ok); }, location,
            std::move(claimed));
    }

    static std::vector<int> Quests() {
        User& user = User::Instance();
        return {user.Item(ItemID::Watch10Ads), user.Item(ItemID::Watch30Ads), user.Item(ItemID::Watch50Ads)};
    }

    // The notice's title and text, or empty when it is not open.
    std::pair<std::string, std::string> Notice() const {
        if (popups->showingPopup() != PopupID::PopupNotice)
            return {};
        auto* notice = popups->GetPopup(PopupID::PopupNotice)->GetComponent<PopupNotice>();
        return {notice->txtTitle->text(), notice->description->text()};
    }

    railfort::testing::TempDataDir dir;
    PopupManager* popups = nullptr;
    BuyManager* gate = nullptr;
    InAppManager* store = nullptr;
    MyGame::AdsManager* ads = nullptr;
    std::vector<bool> answers;
};

} // namespace buytest
