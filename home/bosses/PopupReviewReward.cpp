/*
 * Lays out one popup for three modes and starts the battle from its play button. SetData picks the
 * reward cells, picture and texts for the mode, stores the mode and hooks up the button. A tap
 * goes through ClickBtnPlay, which sends collection through the daily limit and an ad, and other
 * modes straight to ClickPlayRevew. That method sets the battle's game mode, announces the move
 * into battle and closes the popup.
 */
#include "home/bosses/PopupReviewReward.h"

#include "home/bosses/CellReview.h"
#include "home/modes/ModeGate.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/utils/SpriteManager.h"

#include "battle/GlobalData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// Campaign leaves the switch and shares the Normal fallback with any value that has no case.
GameMode BattleOf(NameMode mode) {
    switch (mode) {
    case NameMode::EndlessMode:
        return GameMode::Endless;
    case NameMode::CollectionMode:
        return GameMode::CollectFuel;
    case NameMode::BossMode:
        return GameMode::BossWorld;
    case NameMode::CampaignMode:
        break;
    }
    return GameMode::Normal;
}

} // namespace

// Switches on the Items whose indexes are listed in cells and the one picture whose index matches.
// The row follows the order of Items, not the order of the list passed in.
void PopupReviewReward::ShowOnly(std::vector<int> cells, int picture) {
    // Half the row's width to the left of centre: two cells give -0.5 * 180 * 1 = -90, so they sit
    // at -90 and 90, while a single cell sits at 0. The size becomes a float before 1 is taken
    // off, so an empty list cannot wrap around.
    const float first = -0.5f * kCellStep * (static_cast<float>(cells.size()) - 1.f);
    int shown = 0;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i])
            continue;
        const bool show = std::find(cells.begin(), cells.end(), static_cast<int>(i)) != cells.end();
        Items[i]->gameObject().SetActive(show);
        // The counter moves on only for a cell that is shown and placed, so hidden cells leave no
        // gaps in the row.
        if (auto* rect = Items[i]->GetComponent<engine::RectTransform>(); rect && show)
            rect->SetAnchoredPosition({first + kCellStep * static_cast<float>(shown++), 0.f});
    }
    for (std::size_t i = 0; i < iconGameObject.size(); ++i)
        if (iconGameObject[i])
            iconGameObject[i]->SetActive(static_cast<int>(i) == picture);
}

void PopupReviewReward::SetData(Mode value) {
    mode = value;
    User& user = User::Instance();
    auto show = [](auto& ref, bool on) {
        if (ref)
            ref->gameObject().SetActive(on);
    };
    switch (mode.nameMode) {
    case NameMode::EndlessMode:
        ShowOnly({1, 3}, 0);
        show(ClickPlay, true);
        if (txtReview) {
            txtReview->SetText("Kill zombies to receive items");
            txtReview->gameObject().SetActive(true);
        }
        show(txtboss, false);
        show(iconADs, false);
        break;
    case NameMode::BossMode:
        ShowOnly({0, 2}, 2);
        // Boss mode has no play button here, so this popup only previews its rewards.
        show(ClickPlay, false);
        if (txtReview)
            txtReview->SetText("Kill Boss to receive items");
        show(iconADs, false);
        break;
    case NameMode::CollectionMode:
        ShowOnly({0}, 1);
        show(ClickPlay, true);
        if (txtReview)
            txtReview->SetText("Kill zombies to earn gold");
        show(iconADs, true);
        // With no plays left the button stays visible and keeps its listener, so a tap can still
        // reach the warning in ClickBtnPlay.
        if (!ModeGate::CollectPlaysLeft()) {
            if (iconADs)
                iconADs->SetSprite(SpriteManager::GetSprite(ItemID::Lock));
            if (txtPlay)
                txtPlay->SetText("LOCK");
        } else {
            if (iconADs)
                iconADs->SetSprite(SpriteManager::GetSprite(ItemID::Ads));
            if (txtPlay)
                txtPlay->SetText("PLAY");
        }
        break;
    // Campaign changes no layout but still sets the game mode, plays the click and saves below.
    case NameMode::CampaignMode:
        break;
    }
    GlobalData::gameMode = BattleOf(mode.nameMode);
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("BtnClick");
    user.Save();
    if (ClickPlay) {
        // Removing first keeps a single subscription however often SetData runs, so one tap does
        // not start the battle twice.
        ClickPlay->onClick.RemoveListener(this, &PopupReviewReward::ClickBtnPlay);
        ClickPlay->onClick.AddListener(this, &PopupReviewReward::ClickBtnPlay);
    }
}

void PopupReviewReward::ClickBtnPlay() {
    if (mode.nameMode != NameMode::CollectionMode) {
        ClickPlayRevew();
        return;
    }
    // The limit is read again at the tap, because the label drawn by SetData may be out of date by
    // then.
    if (!ModeGate::CollectPlaysLeft()) {
        BtnLock();
        engine::Debug::Log("qua 10 lan choi");
        return;
    }
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<PopupReviewReward>(this)](bool success) {
            if (success && self)
                self->ClickPlayRevew();
        },
        AdLocation::PlayCollection, {}, false, false, BuyManager::kTxtBtnAds, BuyManager::kTxtDescription);
}

void PopupReviewReward::ClickPlayRevew() {
    // The play is counted here, after the ad has succeeded, so a failed or cancelled ad uses up
    // none of the daily plays.
    if (mode.nameMode == NameMode::CollectionMode)
        User::Instance().Item(ItemID::AdsCollectMode) += 1;
    // The battle is the one this popup showed and charged for, whatever mode its opener left set.
    GlobalData::gameMode = BattleOf(mode.nameMode);
    // The game mode must be set before this call, so that listeners which read it find the right
    // battle.
    GameEvent::OnMoveToPlay.Invoke();
    Close();
}

void PopupReviewReward::BtnLock() {
    StartCoroutine(SetTrueWarning());
}

engine::Routine PopupReviewReward::SetTrueWarning() {
    if (TxtWarning)
        TxtWarning->SetActive(true);
    co_await engine::WaitForSeconds(kWarningSeconds);
    if (TxtWarning)
        TxtWarning->SetActive(false);
}

// Hides every mode picture as well as closing; the next SetData switches the right one back on
// through ShowOnly.
void PopupReviewReward::Close() {
    Popup::Close();
    for (const auto& picture : iconGameObject)
        if (picture)
            picture->SetActive(false);
}
