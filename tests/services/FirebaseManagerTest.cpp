/*
 * Checks what the analytics manager sends to the SDK before, during and after its initialisation,
 * and when its dependencies are missing. Events go through the manager's methods or through
 * changes to the user's items, and the tests then compare the SDK's list of received records by
 * position. Initialisation itself puts five records at the front of that list, so a test's own
 * events start at index 5.
 */
#include "ServicesFixture.h"

#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteConfig.h"
#include "profile/ItemID.h"
#include "services/FirebaseManager.h"

using engine::sdk::Analytics;
using engine::sdk::AnalyticsRecord;

namespace {

class FirebaseTest : public servicestest::ServicesTest {
protected:
    // Kept out of SetUp so that a test can change settings or the user's items before the manager
    // exists.
    FirebaseManager& Start() {
        manager = AddManager<FirebaseManager>();
        return *manager;
    }

    // Joins kind and name, as in "event login", so that one comparison covers both along with the
    // order of the records.
    static std::vector<std::string> Names(const std::vector<AnalyticsRecord>& records) {
        std::vector<std::string> names;
        for (const auto& r : records)
            names.push_back(r.kind + " " + r.name);
        return names;
    }

    FirebaseManager* manager = nullptr;
};

} // namespace

TEST_F(FirebaseTest, EventsBeforeInitialisationAreDroppedAndLoginComesFirstAfter) {
    // This level comes back as the "level" parameter of the rewarded video event further down.
    User::Instance().Item(ItemID::PlayingLevel) = 7;
    Start();
    manager->LogEvent("early");
    manager->UserProperty("level_reach", "7");
    manager->rewarded_video_show("Revive");
    EXPECT_TRUE(Analytics::Received().empty());
    EXPECT_TRUE(engine::Debug::Contains("___________ videoAds ___________"))
        << "the debug lines are written all the same";
    EXPECT_FALSE(manager->firebaseInitialized());

    Frames(3);
    ASSERT_TRUE(manager->firebaseInitialized());
    EXPECT_EQ(manager->dependencyStatus, engine::sdk::DependencyStatus::Available);
    const std::vector<std::string> expected{"collectionEnabled analytics_collection",
                                            "userProperty sign_up_method", "userId user_id",
                                            "sessionTimeout session_timeout", "event login"};
    EXPECT_EQ(Names(Analytics::Received()), expected);
    // A reference to the live list: it holds five records here and grows as the calls below log
    // more.
    const auto& records = Analytics::Received();
    EXPECT_EQ(records[1].parameters["value"], "Google");
    EXPECT_EQ(records[2].parameters["value"], engine::Application::deviceUniqueIdentifier());
    EXPECT_EQ(records[3].parameters["seconds"], 1800.0);

    manager->rewarded_video_show("Revive");
    // Both lines add 50 gold, but just the one placed at Spin gives an earn_virtual_currency
    // event. With the rewarded event and total_earn that makes 5 + 3 = 8 records.
    User::Instance().Item(ItemID::Gold, AdLocation::Spin) += 50;
    User::Instance().Item(ItemID::Gold, AdLocation::None) += 50;
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records[5].name, "rewarded_video_show");
    EXPECT_EQ(records[5].parameters, (nlohmann::ordered_json{{"level", 7}, {"placement", "Revive"}}));
    EXPECT_EQ(records[6].name, "earn_virtual_currency");
    EXPECT_EQ(records[6].parameters,
              (nlohmann::ordered_json{{"item_id", "Gold"}, {"value", 50}, {"placement", "Spin"}}));
    EXPECT_EQ(records[7].kind + " " + records[7].name, "userProperty total_earn");
    EXPECT_EQ(records[7].parameters["value"], "50");
}

TEST_F(FirebaseTest, WithoutItsDependenciesAnalyticsStaysOffForTheRun) {
    Settings().dependencyStatus = engine::sdk::DependencyStatus::UnavailableMissing;
    Start();
    // Waits far longer than the three frames a normal start gets, so a late initialisation would
    // show up.
    Seconds(3);
    EXPECT_TRUE(engine::Debug::Contains("UnavailableMissing", engine::LogType::Error));
    EXPECT_FALSE(manager->firebaseInitialized());
    manager->Interstitial_show("endGame");
    manager->UserProperty("days_playing", "3");
    EXPECT_TRUE(Analytics::Received().empty());
    EXPECT_FALSE(engine::sdk::RemoteConfig::fetchRunning());
    EXPECT_FALSE(manager->remote().FetchDone);
    // With no fetch started, the getter answers with its fallback of 10 seconds.
    EXPECT_EQ(manager->remote().GetTimeShowInter(), 10.f);
}

TEST_F(FirebaseTest, TheUncalledEventsSendTheirParameters) {
    Start();
    Frames(3);
    manager->winrate(4, true, 2);
    manager->level_win(4, 95);
    manager->spend_virtual_currency(ItemID::Gold, 30, "None");
    const auto& records = Analytics::Received();
    ASSERT_EQ(records.size(), 8u);
    // winrate sends its numbers as text and turns true into "win", whereas level_win below sends
    // plain numbers; the JSON comparison tells "4" from 4.
    EXPECT_EQ(records[5].parameters,
              (nlohmann::ordered_json{{"level", "4"}, {"status", "win"}, {"firstWinCount", "2"}}));
    EXPECT_EQ(records[6].parameters, (nlohmann::ordered_json{{"level", 4}, {"time", 95}}));
    EXPECT_EQ(records[7].name, "spend_virtual_currency") << "only earning skips the placement None";
}
