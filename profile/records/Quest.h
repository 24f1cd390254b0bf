#pragma once

#include "profile/ItemID.h"
#include "profile/records/DoQuest.h"
#include "profile/records/QuestMode.h"
#include "profile/records/QuestReward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A daily or weekly quest. It watches the profile counter `questID`, which is also its identity.
struct Quest {
    ItemID questID = ItemID::None;
    std::string questName;
    std::string questDecs;
    std::int32_t questRequier = 0; // target; 0 hides the progress text
    QuestMode questMode = QuestMode::Easy;
    std::vector<std::shared_ptr<QuestReward>> questReward;
    bool isSuccess = false;
    bool isClaimed = false;
    DoQuest doQuest = DoQuest::OpenCampaign;

    static constexpr std::string_view TypeName = "Quest";
    template <class F> void Describe(F& f) {
        f("questID", questID);
        f("questName", questName);
        f("questDecs", questDecs);
        f("questRequier", questRequier);
        f("questMode", questMode);
        f("questReward", questReward);
        f("isSuccess", isSuccess);
        f("isClaimed", isClaimed);
        f("doQuest", doQuest);
    }
};
