/*
 * Runs the first popup after a lost battle, from showing the rewards to paying them once. OnShow
 * copies the amounts from the director and starts the sweep, and Update refreshes the multiplied
 * gold as the arrow changes cell. A claim goes through a rewarded ad and a decline pays at once;
 * both end in OnClaim, where paid_ blocks a second payment. OnClaim also starts the timed way
 * home, which the decline cancels through Close before it opens the second popup.
 */
#include "battle/popups/PopUpGameDefect.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/popups/ItemDropUI.h"
#include "battle/popups/ResultLayout.h"
#include "battle/popups/ResultTime.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"
#include "services/AdsManager.h"

#include "framework/GameEvent.h"
#include "framework/Loader.h"
#include "framework/audio/AudioAssistant.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupLayout.h"
#include "framework/popup/PopupManager.h"
#include "framework/utils/NumberUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

void Click() {
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
}

} // namespace

void PopUpGameDefect::OnEnable() {
    // Removing first leaves one subscription if the popup is enabled twice in a row.
    GameEvent::OnPopupChanged.RemoveListener(this, &PopUpGameDefect::OnPopupChanged);
    GameEvent::OnPopupChanged.AddListener(this, &PopUpGameDefect::OnPopupChanged);
}

void PopUpGameDefect::OnDisable() {
    GameEvent::OnPopupChanged.RemoveListener(this, &PopUpGameDefect::OnPopupChanged);
    Popup::OnDisable();
}

// The notice of a failed ad must not hold the sweep and the no-thanks wait once it is gone.
void PopUpGameDefect::OnPopupChanged(std::int32_t) {
    ResultTime::RunWhenOnTop(*this);
}

void PopUpGameDefect::OnShow() {
    Popup::OnShow();
    // The popup is hidden and shown again, so both guards have to be cleared or the buttons would
    // do nothing the next time.
    paid_ = false;
    adPending_ = false;
    GameManager* director = GameManager::Instance();
    rewardGold = director ? director->goldReward : 0;
    rewardItemDotPha = director ? director->itemDotPha : 0;
    rewardBua = director ? director->bua : 0;
    // Reset has to come before TakeCell, which reads the multiplier of the cell under the arrow
    // and turns it into the first gold text.
    sweep.Reset();
    TakeCell();
    SetButtons(true);
    if (btnClaim) {
        btnClaim->onClick.RemoveListener(this, &PopUpGameDefect::OnClaimClick);
        btnClaim->onClick.AddListener(this, &PopUpGameDefect::OnClaimClick);
    }
    if (btnNoThanks) {
        btnNoThanks->onClick.RemoveListener(this, &PopUpGameDefect::OnNoThanks);
        btnNoThanks->onClick.AddListener(this, &PopUpGameDefect::OnNoThanks);
        // Hidden until ShowNoThanks brings it in 2 seconds later, so the claim stands alone at
        // first.
        btnNoThanks->gameObject().SetActive(false);
    }
    StartCoroutine(ShowNoThanks());
    if (engine::Transform* group = groupItemDrop.get()) {
        // Drops of an earlier showing go first, then each amount above zero gets one; a zero
        // reward leaves no empty entry in the row.
        ItemDropUI::Clear(*group);
        if (rewardGold > 0)
            ItemDropUI::Spawn(ItemDropUI::kCoinDrop, *group, "coin", rewardGold, true);
        if (rewardItemDotPha > 0)
            ItemDropUI::Spawn(ItemDropUI::kCoinDrop, *group, "itemDotPha", rewardItemDotPha, false);
        if (rewardBua > 0)
            ItemDropUI::Spawn(ItemDropUI::kCoinDrop, *group, "hammer", rewardBua, false);
    }
    coins.Record();
    if (PlayingPanelController* hud = PlayingPanelController::instance.get())
        if (engine::GameObject* gold = hud->goldInfo.get())
            gold->SetActive(false);
}

void PopUpGameDefect::Update() {
    // The text is rebuilt only when the arrow enters another cell, not on each frame.
    if (sweep.Step(engine::Time::deltaTime))
        TakeCell();
}

void PopUpGameDefect::TakeCell() {
    const std::int32_t m = sweep.multiplier();
    GameManager* director = GameManager::Instance();
    // The director's current gold is used while there is one, otherwise the copy from OnShow. 120
    // gold on an x3 cell gives 360.
    mulReward = (director ? director->goldReward : rewardGold) * m;
    if (director)
        director->numberMul = m;
    if (txtReward)
        txtReward->SetText(NumberUtils::ToKMB(mulReward));
}

engine::Routine PopUpGameDefect::ShowNoThanks() {
    co_await engine::WaitForSeconds(kNoThanksDelay);
    // The payment may have happened during the wait, and then the button stays hidden.
    if (paid_ || !btnNoThanks)
        co_return;
    btnNoThanks->gameObject().SetActive(true);
    // If an ad is still pending when the wait ends, the button appears greyed out; the ad's
    // failure branch turns it on again.
    btnNoThanks->SetInteractable(!adPending_);
}

void PopUpGameDefect::SetButtons(bool interactable) {
    if (btnClaim)
        btnClaim->SetInteractable(interactable);
    if (btnNoThanks)
        btnNoThanks->SetInteractable(interactable);
}

void PopUpGameDefect::OnClaimClick() {
    if (paid_ || adPending_)
        return;
    SetButtons(false);
    Click();
    // Freezing the arrow before the ad holds mulReward at the cell the player chose, since Update
    // no longer reaches TakeCell.
    sweep.stopArow = true;
    coins.Play();
    // Written before the result of the ad is known, so a failed ad leaves it set.
    User::Instance().Item(ItemID::TutPlay) = 4;
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    adPending_ = true;
    // The answer may come after the popup is gone, so the callback holds a Ref and tests it before
    // touching anything.
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<PopUpGameDefect>(this)](bool success) {
            if (!self)
                return;
            self->adPending_ = false;
            if (self->paid_)
                return;
            // No reward is paid: the arrow runs on from where it stood and both buttons work again
            // for another try.
            if (!success) {
                self->sweep.stopArow = false;
                self->SetButtons(true);
                return;
            }
            self->OnClaim(self->mulReward, self->rewardItemDotPha, self->rewardBua);
        },
        AdLocation::EndGame);
}

void PopUpGameDefect::OnNoThanks() {
    if (paid_ || adPending_)
        return;
    if (MyGame::AdsManager* ads = MyGame::AdsManager::Instance())
        ads->TryToShowInterstitial("endGame");
    if (btnNoThanks)
        btnNoThanks->SetInteractable(false);
    if (btnClaim)
        btnClaim->SetInteractable(false);
    // The sweep had left the multiplier of its current cell here; a decline pays the plain gold,
    // so it goes back to 1.
    if (GameManager* director = GameManager::Instance())
        director->numberMul = 1;
    // The order matters: OnClaim starts the way home and Close then stops it, so the scene is not
    // reloaded under the second popup.
    OnClaim(rewardGold, rewardItemDotPha, rewardBua);
    Close();
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupID::PopupDefeat2);
    User::Instance().Save();
    // A stopped sweep reports no new cell, so Update cannot overwrite the multiplier of 1 set
    // above.
    sweep.stopArow = true;
    if (AudioAssistant* audio = AudioAssistant::main.get())
        audio->StopSound();
}

void PopUpGameDefect::OnClaim(std::int32_t claimGold, std::int32_t itemDotPha, std::int32_t bua,
                              engine::Vector3) {
    // Sets the flag and tests its old value in one step, so only the first call of a showing adds
    // to the profile.
    if (std::exchange(paid_, true))
        return;
    User& user = User::Instance();
    user.Item(ItemID::Gold, AdLocation::EndGame) += claimGold;
    user.Item(ItemID::itemDotPha, AdLocation::EndGame) += itemDotPha;
    user.Item(ItemID::thorAmount, AdLocation::EndGame) += bua;
    // The handle is kept so that Close can cancel the return within its 3 seconds.
    returnHome_ = StartCoroutine(ReturnHome());
    if (engine::Transform* group = groupItemDrop.get())
        ItemDropUI::Clear(*group);
}

engine::Routine PopUpGameDefect::ReturnHome() {
    co_await engine::WaitForSeconds(kReturnDelay);
    if (Vardo::Core::Loader* loader = Vardo::Core::Loader::Instance())
        loader->LoadScene("GameScene");
    GlobalData::gameMode = GameMode::Home;
    // The base version is called on purpose: this class's Close would first stop the coroutine
    // that is running here.
    Popup::Close();
}

// Closing ends the way home: a decline goes on to the second popup instead.
void PopUpGameDefect::Close() {
    StopCoroutine(returnHome_);
    Popup::Close();
    if (engine::Transform* group = groupItemDrop.get())
        ItemDropUI::Clear(*group);
}

// Adds to the base text, for example " gold 120 cell 2 x3 paid"; the last word appears only after
// payment.
std::string PopUpGameDefect::DumpInfo() const {
    return Popup::DumpInfo() + " gold " + std::to_string(rewardGold) + " cell " +
           std::to_string(sweep.spinIdx()) + " x" + std::to_string(sweep.multiplier()) +
           (paid_ ? " paid" : "");
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration defeatTemplate("PopupGameDefeact", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopUpGameDefect>();
    popup->popupID = PopupID::PopupGameDefeact;
    // Its close only hides it: the back key would leave the player on a lost battlefield.
    popup->isPopupGameWin = true;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    RectTransform& panel = ResultLayout::Panel(root, "Art/UI/Results/BannerDefeat", "DEFEAT");
    RectTransform& wreck = PopupLayout::Placed("bgLoseImgage", panel, {0.5f, 1.f}, {300.f, 170.f});
    wreck.SetAnchoredPosition({0.f, ResultLayout::kCrestY});
    PopupLayout::Sprite(wreck, "Art/UI/Results/BrokenCar").SetRaycastTarget(false);
    popup->groupItemDrop = &ResultLayout::DropRow(panel, ResultLayout::kDropRowY);
    ResultLayout::Sweep(panel, popup->sweep, ResultLayout::kSweepY);
    // Claim hands back the button and passes out the reward text through this pointer, which
    // TakeCell later writes to.
    engine::Text* reward = nullptr;
    popup->btnClaim =
        &ResultLayout::Claim(panel, "Art/UI/Results/ButtonAd", "CLAIM", ResultLayout::kClaimY, &reward);
    popup->txtReward = reward;
    popup->btnNoThanks = &ResultLayout::NoThanks(root);
    ResultLayout::Coins(root, popup->coins);
});

} // namespace
