/*
 * Puts the profile into the state of a first-time player. Init writes the item counters through
 * the User singleton and the other state straight into its own fields, taking the car and heroes
 * from the loaded tables through the helpers below. The helpers return fresh objects, so the
 * profile can change its car and heroes without altering the tables.
 */
#include "profile/records/UserData.h"

#include "engine/core/Clock.h"
#include "profile/User.h"
#include "profile/tables/CarLevelData.h"
#include "profile/tables/HeroesLevelData.h"

void UserData::Init() {
    User& user = User::Instance();
    // The items are cleared before any counter is written, so the starting amounts below are not
    // wiped by the reset.
    items.clear();
    tutCompleted = false;
    sessionCount = -1;

    // This adds where the other counters are assigned, so it gives exactly 2000 only when the
    // count starts from zero.
    user.Item(ItemID::Gold) += 2000;
    user.Item(ItemID::itemDotPha) = 0;

    completedTutID.clear();
    listUserGun.clear();
    user.Item(ItemID::levelCollectToPlay) = 0;
    gameMode = GameMode::Home;
    // One default entry, level 0 with 0 stars, keeps the rule that entry i belongs to level i.
    listStarLevel = {std::make_shared<StarLevel>()};
    gunclaim.clear();

    user.Item(ItemID::levelHomeStation) = 0;
    user.Item(ItemID::thorAmount) = 0;
    user.Item(ItemID::thorUpgraded) = 0;
    user.Item(ItemID::Music) = 1;
    user.Item(ItemID::Sound) = 1;
    user.Item(ItemID::Manh_NaoSung) = 50;
    user.Item(ItemID::Manh_BangSung) = 2;
    user.Item(ItemID::Manh_VoDan) = 3;
    user.Item(ItemID::Manh_LoXo) = 4;
    user.Item(ItemID::Manh_ConOc) = 5;

    bots = FirstBots();
    player = std::make_shared<Player>(Player{ItemID::player_1, 1});
    car = FirstCar();
    listBotGun = {ItemID::Magma_1};
    gunBotUsing = ItemID::Magma_1;
    indexBtnTut = 0;

    for (const ItemID step :
         {ItemID::TutPlay, ItemID::solanfreeSkin, ItemID::TutUpgradeWeapon, ItemID::TutUpgradeGara,
          ItemID::TutUpgradeCar, ItemID::TutBossWorld, ItemID::TutCollectFuel, ItemID::TutEndless,
          ItemID::TutSelectBoss, ItemID::TutSlectWorkShop, ItemID::tutTalent, ItemID::TutGamePlay,
          ItemID::TutBooster, ItemID::TutBoosterVip}) {
        user.Item(step) = 0;
    }
    user.Item(ItemID::talentCurrent) = 2;
    user.Item(ItemID::talentCurrentSpecial) = 1;

    // The first talent is Damage on row 1; its amount, price and index stay 0 and its text stays
    // empty.
    auto talent = std::make_shared<Talent>();
    talent->talentType = TalentType::Damage;
    talent->level = 1;
    userTalents = {talent};
    user.Item(ItemID::ticket) = 1;

    userPlayers.clear();
    userBots1.clear();
    userBots2.clear();
    userBots3.clear();
    user.Item(ItemID::AdsEndLessMode) = 0;
    user.Item(ItemID::AdsBossMode) = 0;

    const HeroesLevelData& heroes = HeroesLevelData::Load();
    userPlayers = CopyHeroes(heroes.listPlayers);
    // An empty table has no front element to unlock, so this step is then skipped.
    if (!userPlayers.empty()) {
        userPlayers.front()->isUnlock = true;
        userPlayers.front()->isUsing = true;
        // Points at the hero inside the list rather than at a copy, so a change made through one
        // is seen through the other.
        userPlayerUsing = userPlayers.front();
    }
    userBots1 = CopyHeroes(heroes.listBot1);
    userBots2 = CopyHeroes(heroes.listBot2);
    userBots3 = CopyHeroes(heroes.listBot3);

    user.Item(ItemID::expCarCurrent) = 0;
    user.Item(ItemID::Music) = 1;
    user.Item(ItemID::Sound) = 1;

    dailyQuest.clear();
    dailyQuestWeek.clear();
    // Both quest lists are empty and each start lies a full period back, one day for the daily
    // quests and seven for the weekly ones.
    dateStartQuest = QuestStartText(1);
    dateStartQuestWeek = QuestStartText(7);

    listCharSkin.clear();
}

std::vector<ItemID> UserData::FirstBots() {
    return {ItemID::bot_pistol_1, ItemID::bot_ak_1, ItemID::bot_bazoka_1};
}

std::shared_ptr<UserCar> UserData::FirstCar() {
    const auto& rows = CarLevelData::Load().carLevelDatas;
    // An empty table or a null first row gives a default car at level 0 with zero stats; otherwise
    // the row is copied.
    return std::make_shared<UserCar>(rows.empty() || !rows.front() ? UserCar{} : *rows.front());
}

std::string UserData::QuestStartText(int daysBack) {
    // The argument counts backwards, so 7 becomes AddDays(-7), a week before today.
    return engine::Clock::Today().AddDays(-daysBack).ToString();
}

std::vector<std::shared_ptr<UserBot>> UserData::CopyHeroes(const std::vector<UserBot>& rows) {
    std::vector<std::shared_ptr<UserBot>> copies;
    for (const UserBot& row : rows) {
        // Each row gets its own object and the order is kept, so the front of the copy is the
        // first row of the table.
        copies.push_back(std::make_shared<UserBot>(row));
    }
    return copies;
}
