/*
 * Fills one quest row and acts on its buttons. SetUp compares the profile's counter with the
 * quest's requirement and shows exactly one of the Go, claim and tick states. Claim pays the
 * rewards into the profile, marks the quest there and raises an event, while DoQuest closes the
 * current popup and invokes an operation by name to open the screen where the quest is done. That
 * name has to be registered in Awake before it can be invoked. The template at the end builds the
 * row and fills the references the methods use.
 */
#include "home/quests/QuestCell.h"

#include "home/HomeColors.h"
#include "home/modes/PopupSelectMode.h"

#include "profile/User.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupLayout.h"
#include "framework/popup/PopupManager.h"
#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Added to the day's or the week's points for each claim, whatever the quest, so three daily
// claims add 30.
constexpr std::int32_t kPointsPerClaim = 10;
constexpr std::int32_t kSecondsPerMinute = 60;

// The cell operation each Go leads to has the value's own name.
const char* OperationOf(::DoQuest value) {
    switch (value) {
    case ::DoQuest::OpenCampaign:
        return "OpenCampaign";
    case ::DoQuest::OpenCollect:
        return "OpenCollect";
    case ::DoQuest::OpenBoss:
        return "OpenBoss";
    case ::DoQuest::OpenEndless:
        return "OpenEndless";
    case ::DoQuest::OpenCarUpgrade:
        return "OpenCarUpgrade";
    case ::DoQuest::OpenLuckySpin:
        return "OpenLuckySpin";
    case ::DoQuest::OpenTalent:
        return "OpenTalent";
    }
    return "OpenCampaign";
}

// The counters of these quests run in seconds, while their requirement and the text on the row are
// in minutes.
bool CountsMinutes(ItemID id) {
    return id == ItemID::PlayEndless15Min || id == ItemID::PlayEndless30Min || id == ItemID::PlayEndless60Min;
}

void ShowReward(const Quest& quest, std::size_t index, engine::Image* icon, engine::Text* amount) {
    // A missing slot and a null reward are treated alike: icon and amount are both hidden, so a
    // row reused for a quest with fewer rewards shows nothing left over from the previous one.
    const bool has = index < quest.questReward.size() && quest.questReward[index];
    if (icon)
        icon->gameObject().SetActive(has);
    if (amount)
        amount->gameObject().SetActive(has);
    if (!has)
        return;
    const QuestReward& reward = *quest.questReward[index];
    if (icon)
        icon->SetSprite(
            SpriteManager::GetSprite(reward.rewardId, reward.rewardId == ItemID::thorAmount ? 1 : 0));
    if (amount)
        amount->SetText(std::to_string(reward.rewardAmount));
}

} // namespace

std::int32_t QuestCell::Progress(const Quest& quest) {
    const std::int32_t count = User::Instance().Item(quest.questID);
    // Integer division drops the unfinished minute: 1799 seconds count as 29, so a requirement of
    // 30 is met only from 1800.
    return CountsMinutes(quest.questID) ? count / kSecondsPerMinute : count;
}

void QuestCell::Awake() {
    Item::Awake();
    RegisterInvokable("OpenCampaign", &QuestCell::OpenCampaign);
    RegisterInvokable("OpenCollect", &QuestCell::OpenCollect);
    RegisterInvokable("OpenBoss", &QuestCell::OpenBoss);
    RegisterInvokable("OpenEndless", &QuestCell::OpenEndless);
    RegisterInvokable("OpenCarUpgrade", &QuestCell::OpenCarUpgrade);
    RegisterInvokable("OpenLuckySpin", &QuestCell::OpenLuckySpin);
    RegisterInvokable("OpenTalent", &QuestCell::OpenTalent);
}

// Can be called again on the same row, since each branch below sets all three of claim, Go and
// tick. A null quest leaves the row as it was, and Claim then does nothing.
void QuestCell::SetUp(std::shared_ptr<Quest> value) {
    quest = std::move(value);
    if (!quest)
        return;
    const std::int32_t progress = Progress(*quest);
    // The flag is written into the shared quest and is only ever raised here, so a quest once met
    // stays met even if its counter later falls.
    if (progress >= quest->questRequier)
        quest->isSuccess = true;
    ShowReward(*quest, 0, iconReward_1.get(), amountReward_1.get());
    ShowReward(*quest, 1, iconReward_2.get(), amountReward_2.get());
    if (decs)
        decs->SetText(quest->questDecs);
    if (valueCurrent) {
        // A quest with a requirement of 0 has no progress worth showing, so its "0/0" style text
        // is hidden.
        valueCurrent->gameObject().SetActive(quest->questRequier != 0);
        valueCurrent->SetText(std::to_string(progress) + "/" + std::to_string(quest->questRequier));
    }
    auto show = [](auto& ref, bool on) {
        if (ref)
            ref->gameObject().SetActive(on);
    };
    // Claimed is tested before merely met, because a claimed quest is also met and would otherwise
    // offer its button again.
    if (quest->isClaimed && quest->isSuccess) {
        show(claimBtn, false);
        show(goBtn, false);
        show(tick, true);
    } else if (quest->isSuccess) {
        show(claimBtn, true);
        if (claimBtn) {
            if (auto* image = claimBtn->gameObject().GetComponent<engine::Image>();
                image && !spriteClaim.empty())
                image->SetSprite(spriteClaim[0]);
            claimBtn->SetInteractable(true);
        }
        show(tick, false);
        show(goBtn, false);
    } else {
        show(tick, false);
        show(claimBtn, false);
        show(goBtn, true);
        if (goBtn) {
            // Removing first keeps a single listener however often the row is set up; otherwise
            // one press would run DoQuest several times.
            goBtn->onClick.RemoveListener(this, &QuestCell::DoQuest);
            goBtn->onClick.AddListener(this, &QuestCell::DoQuest);
        }
    }
}

void QuestCell::Claim() {
    // The button hides with the claim; a claimed quest pays nothing more.
    if (!quest || quest->isClaimed || !quest->isSuccess)
        return;
    User& user = User::Instance();
    // Rewards are added to the profile's item counts. Two rewards with the same id simply add up.
    for (const auto& reward : quest->questReward)
        if (reward)
            user.Item(reward->rewardId) += reward->rewardAmount;
    quest->isClaimed = true;
    if (claimBtn)
        claimBtn->gameObject().SetActive(false);
    if (tick)
        tick->gameObject().SetActive(true);
    // The profile's list is searched by counter id, so its entry is marked even if the row holds a
    // separate object. Both flags are set because SetUp shows the tick only when the two are true.
    // isQuestWeek must match the list the quest came from, as it also picks which points grow.
    for (const auto& entry : isQuestWeek ? user.DailyQuestWeek() : user.DailyQuest()) {
        if (entry && entry->questID == quest->questID) {
            entry->isSuccess = true;
            entry->isClaimed = true;
            break;
        }
    }
    user.Item(isQuestWeek ? ItemID::processWeekQuest : ItemID::processDailyQuest) += kPointsPerClaim;
    // Raised last, so listeners already see the rewards, the flags and the new points. Weekly
    // claims raise it too.
    GameEvent::OnClaimDailyQuest.Invoke();
}

void QuestCell::DoQuest() {
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
    // The current popup closes before the operation is invoked. In the other order, this call
    // could close the screen the operation had just opened.
    if (PopupManager* popups = PopupManager::Instance())
        popups->CloseCurrentPopup();
    if (quest)
        Invoke(OperationOf(quest->doQuest), 0.f);
}

namespace {

void Open(PopupID id) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(id);
}

// The mode choice, turned to the quest's own mode once it is open.
void OpenModeAt(int cell) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupSelectMode>(PopupID::PopupSelectMode,
                                           [cell](PopupSelectMode& modes) { modes.SetData(cell); });
}

} // namespace

// The number is the cell handed to the mode choice: 0 campaign, 1 endless, 2 collect, 3 boss. It
// does not follow the order of these methods.
void QuestCell::OpenCampaign() {
    OpenModeAt(0);
}
void QuestCell::OpenCollect() {
    OpenModeAt(2);
}
void QuestCell::OpenBoss() {
    OpenModeAt(3);
}
void QuestCell::OpenEndless() {
    OpenModeAt(1);
}
void QuestCell::OpenCarUpgrade() {
    Open(PopupID::PopupCarUpgrade);
}
void QuestCell::OpenLuckySpin() {
    Open(PopupID::PopupSpinWheel);
}
void QuestCell::OpenTalent() {
    Open(PopupID::PopupTalent);
}

namespace {

using engine::RectTransform;

constexpr engine::Vector2 kCellSize{1440.f, 120.f};

// Builds the row in code and wires the references. The object names passed to Placed repeat the
// field names.
engine::TemplateRegistration questCellTemplate("QuestCell", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta(kCellSize);
    PopupLayout::Sprite(*rect, "Art/Home/Quests/Row");
    auto* cell = root.AddComponent<QuestCell>();
    cell->id = ItemID::QuestCell;

    RectTransform& text = PopupLayout::Placed("decs", *rect, {0.f, 0.5f}, {640.f, 100.f});
    text.SetAnchoredPosition({360.f, 0.f});
    cell->decs = &PopupLayout::Label(text, 38);
    cell->decs->SetAlignment(engine::TextAnchor::MiddleLeft);
    cell->decs->SetColor(HomeColors::slate);
    RectTransform& value = PopupLayout::Placed("valueCurrent", *rect, {0.f, 0.5f}, {200.f, 80.f});
    value.SetAnchoredPosition({790.f, 0.f});
    cell->valueCurrent = &PopupLayout::Label(value, 38);
    cell->valueCurrent->SetColor(HomeColors::steel);

    // Builds one reward slot, with the amount 46 units below its icon. The two slots stand 120
    // apart (950 and 1070), which is the width of an amount label, so neighbouring amounts meet
    // without overlapping.
    auto reward = [&](const char* icon, const char* amount, float x, engine::Ref<engine::Image>& image,
                      engine::Ref<engine::Text>& label) {
        RectTransform& iconRect = PopupLayout::Placed(icon, *rect, {0.f, 0.5f}, {76.f, 76.f});
        iconRect.SetAnchoredPosition({x, 6.f});
        image = iconRect.gameObject().AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        RectTransform& amountRect = PopupLayout::Placed(amount, *rect, {0.f, 0.5f}, {120.f, 40.f});
        amountRect.SetAnchoredPosition({x, -40.f});
        label = &PopupLayout::Label(amountRect, 30);
        label->SetColor(HomeColors::slate);
    };
    reward("iconReward_1", "amountReward_1", 950.f, cell->iconReward_1, cell->amountReward_1);
    reward("iconReward_2", "amountReward_2", 1070.f, cell->iconReward_2, cell->amountReward_2);

    RectTransform& claim = PopupLayout::Placed("claimBtn", *rect, {1.f, 0.5f}, {220.f, 92.f});
    claim.SetAnchoredPosition({-140.f, 0.f});
    cell->claimBtn = &PopupLayout::MakeButton(claim, "Art/Home/Quests/ButtonClaim", "CLAIM");
    // Claim is attached once, here, whereas Go gets its listener in SetUp. Claim itself checks
    // whether the quest may be paid.
    cell->claimBtn->onClick.AddListener(cell, &QuestCell::Claim);
    cell->spriteClaim = {engine::SpriteLibrary::Get("Art/Home/Quests/ButtonClaim")};
    RectTransform& go = PopupLayout::Placed("goBtn", *rect, {1.f, 0.5f}, {220.f, 92.f});
    // Claim, Go and tick share this position, which works because SetUp and Claim leave only one
    // of them visible.
    go.SetAnchoredPosition({-140.f, 0.f});
    cell->goBtn = &PopupLayout::MakeButton(go, "Art/Home/Quests/ButtonGo", "GO");
    RectTransform& tick = PopupLayout::Placed("tick", *rect, {1.f, 0.5f}, {90.f, 90.f});
    tick.SetAnchoredPosition({-140.f, 0.f});
    cell->tick = &PopupLayout::Sprite(tick, "Art/Home/Quests/Tick");
    cell->tick->SetRaycastTarget(false);
});

} // namespace
