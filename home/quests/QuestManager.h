#pragma once

#include "home/quests/QuestableData.h"

#include "framework/Singleton.h"

#include "engine/core/DateTime.h"

// The daily and weekly quest lists and their period starts, kept in the profile. One manager per
// scene load, so the flags the battle sets start clear with every battle.
class QuestManager final : public Singleton<QuestManager> {
public:
    static constexpr const char* kDailyTable = "Scriptable/QuestTable";
    static constexpr const char* kWeeklyTable = "Scriptable/QuestTableWeek";
    static constexpr int kDailyRandomCount = 3;
    static constexpr int kWeeklyCount = 12;
    static constexpr engine::TimeSpan kDay = engine::TimeSpan::FromDays(1);
    static constexpr engine::TimeSpan kWeek = engine::TimeSpan::FromDays(7);

    QuestableData questTable;
    QuestableData questTableWeek;
    bool isUsingWitch = false;
    bool isUsingBomb = false;
    bool isUsingDrone = false;
    bool isUsingShield = false;
    bool isUsingReviveModeBoss = false;

    void Start() override;

    // The ten fixed quests in id order, then three drawn from the rest; the day's counters, chests
    // and points back to 0.
    void InitQuest();
    // Twelve drawn quests; the week's counters, chests and points back to 0.
    void InitQuestWeek();

    static bool DailyEnded();
    static bool WeekEnded();

    // Logs what a table lacks for its draws; the draws themselves take only what there is.
    static void Validate(const QuestableData& daily, const QuestableData& weekly);
};
