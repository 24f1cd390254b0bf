/*
 * Settles purchases and pays out rewards that fly as icons. Buy copies its arguments into a
 * Request and takes one route: no requirements, an ad, a shop pack or a check of the counters.
 * Those routes end in OnCheckDone, which on success takes the price and grants rewards through
 * Claim, and then calls the completion callback. The public fields mirror the newest request only,
 * while delayed answers work from their own Request. Separately, ClaimFlyItem splits a reward into
 * shares, and IconRoutine moves the icons while a shared Flight counts arrivals and pays each
 * share.
 */
#include "profile/buy/BuyManager.h"

#include "battle/popups/ItemIcon.h"
#include "profile/ItemType.h"
#include "profile/User.h"
#include "profile/buy/InAppManager.h"
#include "profile/buy/ItemFX.h"
#include "services/AdsManager.h"
#include "services/FirebaseManager.h"

#include "framework/DontDestroy.h"
#include "framework/audio/AudioAssistant.h"
#include "framework/content/ContentPoolable.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/PopupNotice.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A price as the whole number it takes from a counter: truncated toward zero, within the counter's range.
std::int32_t WholeAmount(float value) {
    // NaN passes through both trunc and clamp, and converting it to an integer is undefined, so it
    // is handled first.
    if (std::isnan(value))
        return 0;
    // A double holds the 32-bit limits exactly, whereas a float would round 2147483647 up to a
    // value that no longer fits. A price of 2.9 becomes 2.
    const double truncated = std::trunc(static_cast<double>(value));
    return static_cast<std::int32_t>(
        std::clamp(truncated, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::string SpacedName(ItemID id) {
    std::string name = ToString(id);
    std::ranges::replace(name, '_', ' ');
    return name;
}

} // namespace

// The routes are tried in a fixed order: an empty list succeeds at once, an ad anywhere in the
// list comes before a pack, and a pack comes before the counter check.
void BuyManager::Buy(std::vector<ItemValueFloat> requirements, Rewards rewardList, DoneCallback onDone,
                     AdLocation placement, ClaimCallback onClaimDone, bool free, bool pack,
                     std::string btnAds, std::string description, ItemID chest) {
    requires_ = std::move(requirements);
    rewards = std::move(rewardList);
    OnDone = std::move(onDone);
    location = placement;
    OnClaimDone = std::move(onClaimDone);
    isFree = free;
    iapPack = pack;
    txtBtnAds = std::move(btnAds);
    txtDescription = std::move(description);
    chestID = chest;

    // Shared ownership keeps the request alive inside the ad and store callbacks after Buy has
    // returned.
    auto request = std::make_shared<Request>();
    // The serial tells OnCheckDone whether the fields above still belong to this request. If
    // request 4 waits for an ad and request 5 starts, the answer to 4 must leave the fields of 5
    // alone.
    request->serial = ++latestSerial_;
    request->requirements = requires_;
    request->rewards = rewards;
    request->onDone = OnDone;
    request->onClaimDone = OnClaimDone;
    request->location = location;

    if (request->requirements.empty()) {
        OnCheckDone(*request, true, ItemID::None);
        return;
    }
    const auto& needs = request->requirements;
    if (std::ranges::any_of(needs, [](const ItemValueFloat& r) { return r.item == ItemID::Ads; })) {
        MyGame::AdsManager* ads = MyGame::AdsManager::Instance();
        if (!ads) {
            OnCheckDone(*request, false, ItemID::Ads);
            return;
        }
        // The ad an earlier request asked for is on its way: this one is refused without a notice.
        if (ads->IsRewardPending()) {
            OnCheckDone(*request, false, ItemID::Ads, false);
            return;
        }
        // The answer may come after this object is gone, so the callback holds a reference it can
        // test instead of a bare this.
        engine::Ref<BuyManager> self(this);
        auto answer = [self, request](bool success) {
            if (!self)
                return;
            // An ad the player saw and closed early needs no "not ready" notice.
            const MyGame::AdsManager* ads = MyGame::AdsManager::Instance();
            const bool notify = success || !ads || !ads->LastRewardWasShown();
            self->OnCheckDone(*request, success, ItemID::Ads, notify);
        };
        ads->ShowVideoReward(
            request->location, [answer] { answer(true); }, [answer] { answer(false); });
        return;
    }
    // The first pack in the list is the product that gets bought.
    const auto shopPack =
        std::ranges::find_if(needs, [](const ItemValueFloat& r) { return ItemType::IsIapPack(r.item); });
    if (shopPack != needs.end()) {
        const ItemID packId = shopPack->item;
        InAppManager* store = InAppManager::Instance();
        if (!store) {
            OnCheckDone(*request, false, packId);
            return;
        }
        engine::Ref<BuyManager> self(this);
        store->PurchaseProduct(packId, [self, request, packId](bool success) {
            if (self)
                self->OnCheckDone(*request, success, packId);
        });
        return;
    }
    User& user = User::Instance();
    // Every requirement is checked before anything is taken, so a refusal leaves the counters
    // untouched. The first one that falls short is named in the notice.
    for (const ItemValueFloat& requirement : needs) {
        // The negated form also refuses a NaN price, since comparisons with NaN are false. A price
        // equal to the counter passes: 100 is enough for 100.
        if (!(requirement.value <= static_cast<float>(user.Item(requirement.item)))) {
            engine::Debug::Log("Not enough " + ToString(requirement.item));
            OnCheckDone(*request, false, requirement.item);
            return;
        }
    }
    OnCheckDone(*request, true, ItemID::None);
}

void BuyManager::OnCheckDone(Request& request, bool success, ItemID failedItem, bool notify) {
    // The first answer counts. A second one, such as a failure reported after a success, must not
    // pay or call back again.
    if (request.answered)
        return;
    request.answered = true;
    if (success) {
        CheckQuest();
        Claim(request);
    } else if (notify) {
        ShowFailNotice(failedItem);
    }
    // On failure this callback is dropped without being called, which also releases whatever it
    // captured. On success Claim has already used it.
    request.onClaimDone = nullptr;
    // An older request leaves the fields alone, because they now describe a newer one.
    if (request.serial == latestSerial_) {
        requires_.clear();
        rewards.reset();
        OnClaimDone = nullptr;
    }
    // Moved out: the callback may start the next request.
    DoneCallback done = std::move(request.onDone);
    // The request is emptied before the callback runs, so nothing in it is held while the next
    // purchase begins.
    request.requirements.clear();
    request.rewards.reset();
    if (done)
        done(success);
}

void BuyManager::Claim(Request& request) {
    User& user = User::Instance();
    // The price is taken before rewards are granted. Both go through Item with the request's
    // placement, so gold changes here reach analytics.
    for (const ItemValueFloat& requirement : request.requirements)
        user.Item(requirement.item, request.location) -= WholeAmount(requirement.value);
    if (request.rewards && !request.rewards->empty()) {
        // Selects the rewards listed in NoShowClaimItems; those are paid here at once, and the
        // others are left in the list unpaid.
        auto granted = [](const ItemValue& reward) {
            return std::ranges::find(NoShowClaimItems, reward.item) != NoShowClaimItems.end();
        };
        for (const ItemValue& reward : *request.rewards)
            if (granted(reward))
                user.Item(reward.item, request.location) += reward.value;
        // Paid entries are removed only after the paying loop, so what remains is exactly what has
        // not been granted.
        std::erase_if(*request.rewards, granted);
    }
    // A moved-from callback is not guaranteed to be empty, so the member is also set to null
    // before the call. This callback runs before the request's onDone.
    ClaimCallback claimed = std::move(request.onClaimDone);
    request.onClaimDone = nullptr;
    if (claimed)
        claimed();
}

void BuyManager::ShowFailNotice(ItemID failedItem) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) {
        engine::Debug::LogWarning("No popup layer for the payment notice");
        return;
    }
    std::string title = "Notice";
    std::string text = "Insufficient  " + SpacedName(failedItem) + " !";
    // An ad is not something the player can run short of, so its notice replaces the
    // insufficient-item text.
    if (failedItem == ItemID::Ads) {
        title = "ADS NOT READY!";
        text = "Please check your internet connection!";
    }
    popups->OpenPopup<PopupNotice>(PopupID::PopupNotice,
                                   [title, text](PopupNotice& notice) { notice.SetData(title, text); });
}

void BuyManager::CheckQuest() {
    User& user = User::Instance();
    user.Item(ItemID::Watch10Ads) += 1;
    user.Item(ItemID::Watch30Ads) += 1;
    user.Item(ItemID::Watch50Ads) += 1;
}

// The largest reward one icon carries before the amount is split.
int BuyManager::MaxFxValue(ItemID item) {
    return item == ItemID::Gold ? 100 : 1000;
}

// The shares of all icons must add up to the value, because Arrive pays them one by one. The last
// share carries the remainder: 250 gold gives 2 icons, one paying 100 and the last paying 150.
BuyManager::FxSplit BuyManager::SplitFx(ItemID item, std::int32_t value) {
    // Amounts up to the cap, zero included, keep a single icon, so there is still one arrival to
    // trigger completion.
    FxSplit split{1, value, value};
    const std::int32_t most = MaxFxValue(item);
    if (most < value) {
        split.count = value / most;
        split.share = most;
        split.lastShare = most + value % most;
    }
    // Too many icons means fewer, larger shares. If the limit were 10, 2503 gold would first give
    // 25 icons, then 10: nine paying 250 and the last paying 253. The new share is at least the
    // per-icon cap, so the remainder is not taken by zero.
    if (split.count > maxFxCount) {
        const std::int32_t share = value / maxFxCount;
        split.count = maxFxCount;
        split.share = share;
        split.lastShare = share + value % share;
    }
    return split;
}

// One flying reward's progress, shared by its routine and its icons' tweens, so a tween that ends
// after the routine has stopped still finds it.
struct BuyManager::Flight {
    ItemID item = ItemID::None;
    FxSplit split;
    bool realClaim = false;
    std::function<void()> onComplete;
    int scattered = 0;
    int arrived = 0;

    void Scatter() { ++scattered; }
    void Arrive() {
        // The last share belongs to whichever icon lands last, not to a particular one, since the
        // random delays can change the order.
        const bool last = ++arrived == split.count;
        if (item == ItemID::Gold)
            AudioAssistant::PlaySound("Coin");
        // No placement is passed, so SetItem sends no currency event for the shares; ClaimFlyItem
        // has already reported the full amount once.
        if (realClaim)
            User::Instance().Item(item) += last ? split.lastShare : split.share;
        if (last && onComplete)
            onComplete();
    }
};

void BuyManager::ClaimFlyItem(ItemValue item, engine::Vector3 start, engine::Vector3 end,
                              AdLocation placement, std::function<void()> onComplete, bool realClaim) {
    const FxSplit split = SplitFx(item.item, item.value);
    // Reported up front for the whole reward, whatever the item, so analytics sees one gain rather
    // than one per icon. Without realClaim the icons are only for show and no counter changes.
    if (realClaim)
        if (FirebaseManager* analytics = FirebaseManager::Instance())
            analytics->earn_virtual_currency(item.item, item.value, ToString(placement));
    // The routine needs a live object to run on. Without one, the full value is paid and
    // completion is called before returning.
    BuyManager* gate = Instance();
    if (!gate) {
        // Nothing to fly the icons: the reward still reaches the profile.
        if (realClaim)
            User::Instance().Item(item.item) += item.value;
        if (onComplete)
            onComplete();
        return;
    }
    auto flight = std::make_shared<Flight>();
    flight->item = item.item;
    flight->split = split;
    flight->realClaim = realClaim;
    flight->onComplete = std::move(onComplete);
    gate->StartCoroutine(IconRoutine(std::move(flight), start, end));
}

// The parameters are taken by value because the routine continues over later frames, when
// references to the caller's variables would no longer be valid.
engine::Routine BuyManager::IconRoutine(std::shared_ptr<Flight> flight, engine::Vector3 start,
                                        engine::Vector3 end) {
    constexpr float kScatterSeconds = 0.3f;
    constexpr float kFlySeconds = 0.5f;
    constexpr float kMostDelay = 0.5f;
    const int count = flight->split.count;

    ItemFX* fx = ItemFX::Instance();
    std::vector<engine::Ref<ItemIcon>> icons;
    for (int i = 0; i < count; ++i) {
        auto* icon = dynamic_cast<ItemIcon*>(Talven::GameCore::ContentPoolable::Emit(ItemID::ItemIcon));
        if (icon) {
            icon->SetData(flight->item);
            if (fx)
                icon->transform().SetParent(&fx->transform(), false);
            icon->transform().SetPosition(start);
            icon->transform().SetLocalScale({1.f, 1.f, 1.f});
        }
        // A failed emit still adds an empty entry, so the list keeps one entry per share and the
        // loops below account for it.
        icons.emplace_back(icon);
    }

    // Arrivals are counted when a tween ends in any way, so an icon taken away in flight (a
    // scene change) still pays its share.
    for (const auto& icon : icons) {
        // An icon that is missing or already gone counts as scattered at once; otherwise the wait
        // below would not reach its count.
        if (!icon) {
            flight->Scatter();
            continue;
        }
        const engine::Vector3 offset{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f), 0.f};
        // The callback is bound to the kill rather than to reaching the target, and it holds the
        // flight itself, so the count does not depend on this routine still running.
        engine::Tween::Move(icon->transform(), start + offset, kScatterSeconds)
            .SetDelay(engine::Random::Range(0.f, kMostDelay))
            .SetUpdate(true)
            .OnKill([flight] { flight->Scatter(); });
    }
    // No icon sets off for the target until all have scattered. With the longest delay that takes
    // 0.5 + 0.3 = 0.8 seconds of tween time.
    while (flight->scattered < count)
        co_await engine::NextFrame{};

    for (const auto& icon : icons) {
        // An icon killed while it scattered may already serve another flight.
        if (!icon || !icon->isAlive()) {
            // A lost icon pays its share immediately, so the total still comes out whole and
            // completion can still fire.
            flight->Arrive();
            continue;
        }
        engine::Tween::Move(icon->transform(), end, kFlySeconds)
            .SetEase(engine::Ease::InExpo)
            .SetDelay(engine::Random::Range(0.f, kMostDelay))
            .SetUpdate(true)
            .OnKill([flight] { flight->Arrive(); });
    }
    // Landed icons stay at the target until the last one arrives, up to 0.5 + 0.5 = 1 second of
    // tween time after the flights begin.
    while (flight->arrived < count)
        co_await engine::NextFrame{};

    // Icons that were taken away earlier are skipped, so one already ended is not killed a second
    // time.
    for (const auto& icon : icons)
        if (icon && icon->isAlive())
            icon->Kill();
}

namespace {

// A request may wait for an ad or a pack across a scene change, and icons fly on, so the gate
// lives for the whole run.
engine::TemplateRegistration buyTemplate("BuyManager", [](engine::GameObject& root) {
    // Both components share the root object, so keeping that object across scenes also keeps the
    // gate that runs the icon routines.
    root.AddComponent<DontDestroy>();
    root.AddComponent<BuyManager>();
});

} // namespace
