/*
 * Loads a quest table from a JSON resource, looks entries up by counter, and makes independent
 * copies for the profile. Read fills the table once; Find and Copy leave it unchanged.
 */
#include "home/quests/QuestableData.h"

#include "profile/tables/TableJson.h"

QuestableData QuestableData::Read(const char* resourcePath) {
    QuestableData table;
    for (const auto& entry : TableJson::Array(TableJson::LoadResource(resourcePath), "quests")) {
        // This reference is good only until the next emplace_back, which may move the entries, so
        // each quest is completed within its own pass.
        Quest& quest = table.quests.emplace_back();
        TableJson::Read(entry, "questID", quest.questID);
        TableJson::Read(entry, "questName", quest.questName);
        TableJson::Read(entry, "questDecs", quest.questDecs);
        TableJson::Read(entry, "questRequier", quest.questRequier);
        TableJson::Read(entry, "questMode", quest.questMode);
        TableJson::Read(entry, "doQuest", quest.doQuest);
        for (const auto& reward : TableJson::Array(entry, "questReward")) {
            auto value = std::make_shared<QuestReward>();
            TableJson::Read(reward, "rewardId", value->rewardId);
            TableJson::Read(reward, "rewardAmount", value->rewardAmount);
            quest.questReward.push_back(std::move(value));
        }
    }
    return table;
}

const Quest* QuestableData::Find(ItemID id) const {
    // The result points into the vector, so it is valid only while the table lives and its entries
    // stay put.
    for (const Quest& quest : quests)
        if (quest.questID == id)
            return &quest;
    return nullptr;
}

std::shared_ptr<Quest> QuestableData::Copy(const Quest& entry) {
    auto copy = std::make_shared<Quest>(entry);
    // Copying a Quest copies only the pointers to its rewards. Each reward is therefore cloned, so
    // that changing one in the profile cannot alter the table. Null rewards stay null and keep
    // their slot.
    for (auto& reward : copy->questReward)
        if (reward)
            reward = std::make_shared<QuestReward>(*reward);
    return copy;
}
