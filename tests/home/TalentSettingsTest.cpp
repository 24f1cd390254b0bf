/*
 * Checks talents and settings: that the talent table agrees with a new profile, when a talent may
 * be unlocked, what an unlock takes and saves, the texts shown, and the stored music switch. The
 * talent tests take an entry through TableTalent, set the progress items on the profile and hand
 * the talent to InforPopup. SetUp comes before Unlock, and again when an item that decides the
 * popup's state has changed.
 */
#include "tests/home/HomeFixture.h"

#include "home/quests/PopupDailyQuest.h"
#include "home/settings/PopupSetting.h"
#include "home/shop/PopupShop.h"
#include "home/talents/InforPopup.h"
#include "home/talents/ItemTalent.h"
#include "home/talents/TalentTableData.h"

#include "profile/records/UserData.h"

#include "framework/DataPersistent.h"
#include "framework/audio/AudioManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using hometest::HomeTest;

// Row and index count from 0. The number is written into a copy, so the table keeps its own value,
// and at() throws if the table has become too short.
Talent TableTalent(std::size_t row, std::size_t index, std::int32_t number) {
    Talent talent = TalentTableData::Load().levelTalentDatas.at(row).talents.at(index);
    talent.indexTalent = number;
    return talent;
}

TEST_F(HomeTest, TalentTableAgreesWithTheFirstRunProfile) {
    ASSERT_EQ(user().UserTalents().size(), 1u);
    const Talent& owned = *user().UserTalents().front();
    const Talent first = TableTalent(0, 0, 1);
    EXPECT_EQ(first.talentType, owned.talentType);
    EXPECT_EQ(first.level, owned.level);
    EXPECT_EQ(first.amountUp, owned.amountUp);
    EXPECT_TRUE(ItemTalent::IsOwned(first));
    // The counters name the next talent to buy, not the last one owned: with talent 1 owned the
    // ordinary line stands at 2, and the special line still at 1.
    EXPECT_EQ(user().Item(ItemID::talentCurrent), 2);
    EXPECT_EQ(user().Item(ItemID::talentCurrentSpecial), 1);
}

TEST_F(HomeTest, TalentUnlockRules) {
    // Number 2 is already next in line on a new profile, so only the campaign level holds it back.
    const Talent hp = TableTalent(0, 1, 2);
    ASSERT_EQ(hp.talentType, TalentType::HP);
    EXPECT_EQ(hp.gold, 500);
    EXPECT_FALSE(InforPopup::CanUnlock(hp)); // the campaign has not reached row 1
    user().Item(ItemID::PlayingLevel) = 1;
    EXPECT_TRUE(InforPopup::CanUnlock(hp));

    // Number 1 is next in the special line, yet the ordinary line must have moved on too: its
    // counter at 6 is not enough, at 7 it is.
    const Talent special = TableTalent(1, 3, 1);
    ASSERT_EQ(special.talentType, TalentType::ReRoll);
    user().Item(ItemID::talentCurrent) = 6;
    EXPECT_FALSE(InforPopup::CanUnlock(special));
    user().Item(ItemID::talentCurrent) = 7;
    EXPECT_TRUE(InforPopup::CanUnlock(special));
}

TEST_F(HomeTest, TutorialTalentIsGrantedWithoutGoldAndSurvivesARestart) {
    // Less than the talent's price of 500, so a plain purchase would fail. The grant takes what
    // gold there is and leaves 0.
    user().Item(ItemID::Gold) = 100;
    auto* popup = Open<InforPopup>(PopupID::PopupInforTalent);
    // Before the campaign reaches row 1 the tutorial talent cannot be bought, so it cannot hold
    // the popup shut either.
    popup->SetUp(TableTalent(0, 1, 2));
    EXPECT_TRUE(popup->close->interactable());
    user().Item(ItemID::PlayingLevel) = 1;
    popup->SetUp(TableTalent(0, 1, 2));
    // Now that the talent can be bought, the player cannot leave before unlocking it.
    EXPECT_FALSE(popup->close->interactable());
    popup->Unlock();
    EXPECT_EQ(user().Item(ItemID::Gold), 0);
    EXPECT_EQ(user().Item(ItemID::tutTalent), 1);
    EXPECT_EQ(user().Item(ItemID::talentCurrent), 3);
    // The granted talent does not count towards this item, which stays at 0.
    EXPECT_EQ(user().Item(ItemID::UnlockTalentOnce), 0);
    driver.RunSeconds(1);
    auto* shop = PopupManager::Instance()->GetPopup(PopupID::PopupShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(IsOpen(PopupID::PopupShop));
    EXPECT_EQ(shop->GetComponent<PopupShop>()->TypeProduct, TypeShop::ShopGold_IAP);
    // A fresh read takes the place of a restart. The new talent comes last, after the one a new
    // profile owns.
    auto saved = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->userTalents.size(), 2u);
    EXPECT_EQ(saved->userTalents.back()->talentType, TalentType::HP);
    // The profile holds a copy: the table row keeps its own number.
    EXPECT_EQ(TalentTableData::Load().levelTalentDatas[0].talents[1].indexTalent, 0);
}

TEST_F(HomeTest, TalentTicketsShortChangesNothing) {
    user().Item(ItemID::talentCurrent) = 7;
    user().Item(ItemID::ticket) = 1;
    auto* popup = Open<InforPopup>(PopupID::PopupInforTalent);
    popup->SetUp(TableTalent(1, 3, 1));
    popup->Unlock();
    EXPECT_TRUE(popup->txtWarning->gameObject().activeSelf());
    // A refused unlock must leave both the ticket and the special counter as they were.
    EXPECT_EQ(user().Item(ItemID::ticket), 1);
    EXPECT_EQ(user().Item(ItemID::talentCurrentSpecial), 1);
    // The warning hides by itself; this wait is longer than it stays.
    driver.RunSeconds(1.5);
    EXPECT_FALSE(popup->txtWarning->gameObject().activeSelf());
}

TEST_F(HomeTest, TextsAsTheScreensShowThem) {
    Talent damage{TalentType::Damage, 1, 0.5f, 500, 1, {}};
    auto* popup = Open<InforPopup>(PopupID::PopupInforTalent);
    popup->SetUp(damage);
    EXPECT_EQ(popup->desc->text(), "Damage +<color=#00FFF5>0.5");
    EXPECT_EQ(TalentTableData::Amount(22.f), "22");
    struct Case {
        engine::TimeSpan left;
        const char* day;
        const char* week;
    };
    // The second span is one second short of seven days, 6 * 86400 + 86399 = 604799 seconds. The
    // day's text drops the six whole days and shows 23:59:59; the week's text puts them in front
    // as 06.
    for (const Case& c :
         {Case{engine::TimeSpan::FromSeconds(1), "00:00:01", "00:00:00:01"},
          Case{engine::TimeSpan::FromSeconds(6 * 86400 + 86399), "23:59:59", "06:23:59:59"}}) {
        EXPECT_EQ(PopupDailyQuest::FormatDay(c.left), c.day);
        EXPECT_EQ(PopupDailyQuest::FormatWeek(c.left), c.week);
    }
}

// Music off from the home settings: stored, muted, and the battle's pause settings show it off.
TEST_F(HomeTest, SettingsMusicOffIsStoredAndShownUnderBothIds) {
    auto* home = Open<PopupSetting>(PopupID::PopupSetting);
    driver.RunSeconds(1);
    ASSERT_TRUE(home->toggleMusic->isOn());
    // Turning the toggle is enough to store the setting, before the popup closes, and Sound keeps
    // its own value.
    home->toggleMusic->SetIsOn(false);
    EXPECT_EQ(user().Item(ItemID::Music), 0);
    EXPECT_EQ(user().Item(ItemID::Sound), 1);
    home->Close();
    driver.RunSeconds(1);
    // The same class under another id: it must take its toggles from the profile, and isPause
    // marks it as the battle's one.
    auto* pause = Open<PopupSetting>(PopupID::PopupSetingGameplay);
    driver.RunSeconds(1);
    EXPECT_FALSE(pause->toggleMusic->isOn());
    EXPECT_TRUE(pause->toggleSound->isOn());
    EXPECT_TRUE(pause->isPause);
    EXPECT_EQ(pause->txtVersion->text(), "Version " + engine::Application::version());
    // Showing the stored state must not write the item back as on.
    EXPECT_EQ(user().Item(ItemID::Music), 0);
}

} // namespace
