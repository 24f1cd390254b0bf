/*
 * Prepares the mode preview and carries its play button through to the battle. SetData comes
 * first: it stores the mode, picks cells, picture and texts, writes the global game mode and hooks
 * up the button. A press then goes through ClickBtnPlay, where collection has to pass the daily
 * limit and an ad, while the other modes go straight to ClickPlayRevew. That fires OnMoveToPlay,
 * which this popup also listens to, so a start made elsewhere closes it as well.
 */
#include "home/modes/PopupReviewReward.h"

#include "home/modes/CellReview.h"
#include "home/modes/ModeGate.h"

#include "battle/GlobalData.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/utils/SpriteManager.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

void PopupReviewReward::OnEnable() {
    GameEvent::OnMoveToPlay.RemoveListener(this, &PopupReviewReward::Close);
    GameEvent::OnMoveToPlay.AddListener(this, &PopupReviewReward::Close);
}

void PopupReviewReward::OnDisable() {
    GameEvent::OnMoveToPlay.RemoveListener(this, &PopupReviewReward::Close);
    Popup::OnDisable();
}

void PopupReviewReward::ShowCells(std::initializer_list<int> shown) {
    for (int i = 0; i < static_cast<int>(Items.size()); ++i)
        if (CellReview* cell = Items[static_cast<std::size_t>(i)].get())
            cell->gameObject().SetActive(std::ranges::find(shown, i) != shown.end());
}

// An index outside the list, such as the -1 from Close, hides all the pictures.
void PopupReviewReward::ShowPicture(int index) {
    for (int i = 0; i < static_cast<int>(iconGameObject.size()); ++i)
        if (engine::GameObject* picture = iconGameObject[static_cast<std::size_t>(i)].get())
            picture->SetActive(i == index);
}

void PopupReviewReward::SetData(Mode value) {
    mode = value;
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("BtnClick");
    const bool atLimit = !ModeGate::CollectPlaysLeft();
    const auto play = [this](bool shown) {
        if (ClickPlay)
            ClickPlay->gameObject().SetActive(shown);
    };
    const auto review = [this](const char* text) {
        if (txtReview) {
            txtReview->gameObject().SetActive(true);
            txtReview->SetText(text);
        }
        // Both texts sit at the same spot in the layout, so one has to go when the other shows.
        if (txtboss)
            txtboss->gameObject().SetActive(false);
    };
    const auto adBadge = [this](bool shown) {
        if (iconADs)
            iconADs->gameObject().SetActive(shown);
    };
    switch (mode.nameMode) {
    case NameMode::EndlessMode:
        ShowCells({1, 3});
        ShowPicture(0);
        play(true);
        review("Kill zombies to receive items");
        // The global mode is written while the preview is filled, since the later press only fires
        // an event and passes no mode.
        GlobalData::gameMode = GameMode::Endless;
        adBadge(false);
        break;
    case NameMode::BossMode:
        ShowCells({0, 2});
        ShowPicture(2);
        play(false);
        review("Kill Boss to receive items");
        GlobalData::gameMode = GameMode::BossWorld;
        adBadge(false);
        break;
    case NameMode::CollectionMode:
        ShowCells({0});
        ShowPicture(1);
        play(true);
        review("Kill zombies to earn gold");
        GlobalData::gameMode = GameMode::CollectFuel;
        adBadge(true);
        // The badge is the ad's picture within the limit and the lock at it.
        if (iconADs)
            iconADs->SetSprite(SpriteManager::GetSprite(atLimit ? ItemID::Lock : ItemID::Ads));
        if (txtPlay)
            txtPlay->SetText(atLimit ? "LOCK" : "PLAY");
        break;
    case NameMode::CampaignMode:
        GlobalData::gameMode = GameMode::Normal;
        break;
    }
    // A collection preview at its limit leaves LOCK on the label, so the other modes put PLAY
    // back.
    if (mode.nameMode != NameMode::CollectionMode && txtPlay)
        txtPlay->SetText("PLAY");
    User::Instance().Save();
    if (engine::Button* button = ClickPlay.get()) {
        // SetData can run again on the same popup, so the old handler is taken off first;
        // otherwise one press could start several plays.
        button->onClick.RemoveListener(this, &PopupReviewReward::ClickBtnPlay);
        button->onClick.AddListener(this, &PopupReviewReward::ClickBtnPlay);
    }
}

void PopupReviewReward::ClickBtnPlay() {
    if (mode.nameMode != NameMode::CollectionMode) {
        ClickPlayRevew();
        return;
    }
    // The count is read again on the press, as it may have changed since SetData.
    if (!ModeGate::CollectPlaysLeft()) {
        StartCoroutine(Warning());
        engine::Debug::Log("qua 10 lan choi");
        return;
    }
    // The play starts from the ad's reply, and only on success; the Ref is tested because the
    // reply may find the popup gone.
    if (BuyManager* gate = BuyManager::Instance())
        gate->Buy(
            {{ItemID::Ads, 1.f}}, nullptr,
            [self = engine::Ref<PopupReviewReward>(this)](bool success) {
                if (success && self)
                    self->ClickPlayRevew();
            },
            AdLocation::PlayCollection, {}, false, false, BuyManager::kTxtBtnAds,
            BuyManager::kTxtDescription);
}

void PopupReviewReward::ClickPlayRevew() {
    // A collection play is counted at its start, after the ad has paid: going from 9 to 10 uses up
    // the last one.
    if (mode.nameMode == NameMode::CollectionMode)
        User::Instance().Item(ItemID::AdsCollectMode) += 1;
    GameEvent::OnMoveToPlay.Invoke();
    Close();
}

void PopupReviewReward::Close() {
    Popup::Close();
    ShowPicture(-1);
}

engine::Routine PopupReviewReward::Warning() {
    if (TxtWarning)
        TxtWarning->SetActive(true);
    co_await engine::WaitForSeconds(kWarningSeconds);
    if (TxtWarning)
        TxtWarning->SetActive(false);
}
