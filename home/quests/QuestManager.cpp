/*
 * Renews the day's and the week's quest lists in the profile once their stored periods are over.
 * The template loads and checks both tables, then Start asks DailyEnded and WeekEnded and calls
 * the matching Init method. Each Init clears the list, stamps a new start, copies quests from its
 * table, zeroes the period's counters and saves. The lists, starts and counters all live in the
 * shared User, so whatever reads them sees the new period at once.
 */
#include "home/quests/QuestManager.h"

#include "home/quests/QuestDate.h"

#include "profile/ItemType.h"
#include "profile/User.h"

#include "framework/utils/CollectionUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <string>

namespace {

// Matches the two reward slots of a quest row. Validate warns about quests with fewer.
constexpr std::size_t kRewardsShown = 2;

// Moves `count` entries, or as many as the pool holds, from the pool to the list, at random.
void Draw(std::vector<const Quest*>& pool, int count, std::vector<std::shared_ptr<Quest>>& list) {
    for (int i = 0; i < count && !pool.empty(); ++i) {
        // The pick indexes the pool directly, so it must stay below the pool's size; the loop
        // condition keeps the pool from being empty here. Erasing the picked entry means no entry
        // is drawn twice in one call. With 2 entries and a count of 3, the list gains 2.
        const int pick = CollectionUtil::RandomInt(0, static_cast<int>(pool.size()));
        list.push_back(QuestableData::Copy(*pool[static_cast<std::size_t>(pick)]));
        pool.erase(pool.begin() + pick);
    }
}

// The pointers lead into the table's own vector, so the table must outlive the pool and not change
// while it is in use.
std::vector<const Quest*> PoolOf(const QuestableData& table) {
    std::vector<const Quest*> pool;
    for (const Quest& quest : table.quests)
        pool.push_back(&quest);
    return pool;
}

std::string Today() {
    return QuestDate::ToText(engine::Clock::Today());
}

} // namespace

void QuestManager::Start() {
    // A scene loaded before the start-up has read the profile has no quests to look at.
    if (!User::Instance().userData)
        return;
    if (DailyEnded())
        InitQuest();
    if (WeekEnded())
        InitQuestWeek();
}

bool QuestManager::DailyEnded() {
    return QuestDate::HasEnded(User::Instance().DateStartQuest(), kDay, engine::Clock::Now());
}

bool QuestManager::WeekEnded() {
    // The week is counted from the day its list was built, not from a fixed weekday.
    return QuestDate::HasEnded(User::Instance().DateStartQuestWeek(), kWeek, engine::Clock::Now());
}

void QuestManager::InitQuest() {
    User& user = User::Instance();
    // A reference to the profile's own list, so clearing and filling it changes the profile
    // directly.
    auto& list = user.DailyQuest();
    list.clear();
    user.DateStartQuest(Today());

    std::vector<const Quest*> pool = PoolOf(questTable);
    const std::vector<ItemID>& fixed = ItemType::QuestContains();
    // The fixed quests leave the pool before the draw, otherwise a random pick could repeat one of
    // them.
    for (ItemID id : fixed) {
        const auto it = std::ranges::find_if(pool, [id](const Quest* quest) { return quest->questID == id; });
        if (it != pool.end())
            pool.erase(it);
    }
    // Follows the order of the fixed ids, not of the table. An id the table lacks is skipped,
    // which makes the list shorter.
    for (ItemID id : fixed)
        if (const Quest* entry = questTable.Find(id))
            list.push_back(QuestableData::Copy(*entry));
    Draw(pool, kDailyRandomCount, list);

    // Every counter of the period is zeroed, not just those of the quests drawn; a leftover count
    // could complete a quest as soon as it is drawn on a later day.
    for (ItemID id : ItemType::Quest())
        user.Item(id) = 0;
    for (ItemID id : ItemType::BonusQuestIndex())
        user.Item(id) = 0;
    user.Item(ItemID::processDailyQuest) = 0;
    // Saved once at the end, so the new start, list and zeroed counters are stored together.
    user.Save();
}

void QuestManager::InitQuestWeek() {
    User& user = User::Instance();
    auto& list = user.DailyQuestWeek();
    list.clear();
    user.DateStartQuestWeek(Today());

    // There are no fixed quests here: the whole table is the pool, so the order is random too.
    std::vector<const Quest*> pool = PoolOf(questTableWeek);
    Draw(pool, kWeeklyCount, list);

    for (ItemID id : ItemType::QuestWeek())
        user.Item(id) = 0;
    for (ItemID id : ItemType::BonusWeekIndex())
        user.Item(id) = 0;
    user.Item(ItemID::processWeekQuest) = 0;
    user.Save();
}

void QuestManager::Validate(const QuestableData& daily, const QuestableData& weekly) {
    for (ItemID id : ItemType::QuestContains())
        if (!daily.Find(id))
            engine::Debug::LogWarning("Daily quest table lacks " + ToString(id));
    // Counts only entries outside the fixed ids, since those are what InitQuest draws from. A
    // table of 12 with all ten fixed quests leaves 2, one short of the 3 wanted, and is logged.
    const auto others = std::ranges::count_if(daily.quests, [](const Quest& quest) {
        const auto& fixed = ItemType::QuestContains();
        return std::ranges::find(fixed, quest.questID) == fixed.end();
    });
    if (others < kDailyRandomCount)
        engine::Debug::LogWarning("Daily quest table holds " + std::to_string(others) +
                                  " quests to draw from, fewer than " + std::to_string(kDailyRandomCount));
    if (weekly.quests.size() < static_cast<std::size_t>(kWeeklyCount))
        engine::Debug::LogWarning("Weekly quest table holds " + std::to_string(weekly.quests.size()) +
                                  " quests, fewer than " + std::to_string(kWeeklyCount));
    for (const QuestableData* table : {&daily, &weekly})
        for (const Quest& quest : table->quests)
            if (quest.questReward.size() < kRewardsShown)
                engine::Debug::LogWarning("Quest " + ToString(quest.questID) + " has fewer than " +
                                          std::to_string(kRewardsShown) + " rewards");
}

namespace {

engine::TemplateRegistration questManagerTemplate("QuestManager", [](engine::GameObject& root) {
    auto* manager = root.AddComponent<QuestManager>();
    // Both tables must be filled before Start runs, because the Init methods copy from them.
    manager->questTable = QuestableData::Read(QuestManager::kDailyTable);
    manager->questTableWeek = QuestableData::Read(QuestManager::kWeeklyTable);
    QuestManager::Validate(manager->questTable, manager->questTableWeek);
});

} // namespace
