#pragma once

#include "profile/ItemID.h"
#include "profile/records/ItemValue.h"
#include "profile/records/ItemValueFloat.h"
#include "services/AdLocation.h"

#include "framework/Singleton.h"

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The payment gate: a request's requirements are paid by one rewarded ad, by granting a shop pack
// or by profile counts, and the caller hears the outcome once through its callback. The fields
// hold the latest request; a request waiting for its ad or pack keeps its own copy, so a newer
// request neither steals its answer nor is paid with it. Main thread only.
class BuyManager final : public Singleton<BuyManager> {
public:
    using DoneCallback = std::function<void(bool)>;
    using ClaimCallback = std::function<void()>;
    using Rewards = std::shared_ptr<std::vector<ItemValue>>;

    static constexpr const char* kTxtBtnAds = "EXTRA CARD";
    static constexpr const char* kTxtDescription = "You will randomly receive 1 reward in opened cards";

    // Reward ids the claim grants itself.
    static inline const std::vector<ItemID> NoShowClaimItems{ItemID::RemoveAds};
    // The most icons one flying reward spawns.
    static constexpr int maxFxCount = 30;

    // The pending request. (The requirements' own name is a keyword here.)
    std::vector<ItemValueFloat> requires_;
    Rewards rewards;
    DoneCallback OnDone;
    ClaimCallback OnClaimDone;
    AdLocation location = AdLocation::None;
    bool isFree = false;
    bool iapPack = false;
    std::string txtBtnAds;
    std::string txtDescription;
    ItemID chestID = ItemID::None;

    // Starts a request and returns; `onDone` may run before this returns. The caller's `rewards`
    // list loses the entries the claim grants itself.
    void Buy(std::vector<ItemValueFloat> requirements, Rewards rewards, DoneCallback onDone,
             AdLocation location, ClaimCallback onClaimDone = {}, bool isFree = false, bool iapPack = false,
             std::string txtBtnAds = kTxtBtnAds, std::string txtDescription = kTxtDescription,
             ItemID chestID = ItemID::None);

    // One more for each of the three weekly watched-ad quests.
    static void CheckQuest();

    // How a flying reward of `value` splits into icons: `count` icons, each but the last carrying
    // `share`, the last `lastShare`.
    struct FxSplit {
        int count = 1;
        std::int32_t share = 0;
        std::int32_t lastShare = 0;
    };
    static FxSplit SplitFx(ItemID item, std::int32_t value);
    static int MaxFxValue(ItemID item);

    // Flies the icons of a reward from `start` to `end` over the effects layer; with `realClaim`
    // each arrival adds its share to the profile, and the earning is reported once. `onComplete`
    // runs at the last arrival.
    static void ClaimFlyItem(ItemValue item, engine::Vector3 start, engine::Vector3 end, AdLocation location,
                             std::function<void()> onComplete, bool realClaim);

private:
    struct Request {
        uint64_t serial = 0;
        std::vector<ItemValueFloat> requirements;
        Rewards rewards;
        DoneCallback onDone;
        ClaimCallback onClaimDone;
        AdLocation location = AdLocation::None;
        bool answered = false;
    };
    // `notify` opens the failure notice.
    void OnCheckDone(Request& request, bool success, ItemID failedItem, bool notify = true);
    void Claim(Request& request);
    static void ShowFailNotice(ItemID failedItem);
    struct Flight;
    static engine::Routine IconRoutine(std::shared_ptr<Flight> flight, engine::Vector3 start,
                                       engine::Vector3 end);

    uint64_t latestSerial_ = 0;
};
