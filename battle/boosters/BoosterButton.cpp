/*
 * Takes a booster card from the tap to its effect on the battle. A panel card goes through Select,
 * CollectAllBooster and OnSelect; a HUD VIP button goes through SelectBoosterVip and, after the
 * tutorial, TakeForAd. Both paths end in Take, which records the card, announces it and lets the
 * car drive on. Where an ad is due, PayAdThen comes before Take, so nothing is recorded until the
 * ad has paid. The saved TutPlay step picks the branch: up to 3 is the tutorial, above it is
 * normal play.
 */
#include "battle/boosters/BoosterButton.h"

#include "battle/GameManager.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/car/TrainManager.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/states/CarRunningState.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"

#include "home/quests/QuestManager.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kLastTutorialStep = 3;

// Without loaded user data the answer is 4, one past kLastTutorialStep, so buttons act as they do
// after the tutorial instead of staying locked.
std::int32_t TutPlay() {
    return User::Instance().userData ? static_cast<std::int32_t>(User::Instance().Item(ItemID::TutPlay)) : 4;
}

// The booster whose VIP hint each step of the first battle's tutorial shows.
std::optional<NameBooster> TutorialBooster(std::int32_t step) {
    switch (step) {
    case 1:
        return NameBooster::Drone;
    case 2:
        return NameBooster::Plane;
    case 3:
        return NameBooster::Shield;
    default:
        return std::nullopt;
    }
}

void ShowPanelTut(bool shown) {
    if (PlayingPanelController* hud = PlayingPanelController::instance.get())
        if (engine::GameObject* panel = hud->panelTut.get())
            panel->SetActive(shown);
}

// An unset reference is skipped, which lets one class serve both templates, each filling only some
// of the fields.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get())
        o->SetActive(shown);
}

} // namespace

void BoosterButton::OnEnable() {
    // Removing before adding keeps the button registered once, however often it is enabled.
    GameEvent::OnSetTrueTutVip.RemoveListener(this, &BoosterButton::ShowTutVip);
    GameEvent::OnSetTrueTutVip.AddListener(this, &BoosterButton::ShowTutVip);
    if (BoosterName == BoosterST::BOOSTER) {
        GameEvent::CollectAll.RemoveListener(this, &BoosterButton::CollectAllBooster);
        GameEvent::CollectAll.AddListener(this, &BoosterButton::CollectAllBooster);
    }
    // Panel cards have no lockImage and skip this. A VIP button is locked at step 3 and open at
    // step 4.
    if (lockImage)
        Lock(TutPlay() <= kLastTutorialStep);
}

void BoosterButton::OnDisable() {
    GameEvent::OnSetTrueTutVip.RemoveListener(this, &BoosterButton::ShowTutVip);
    GameEvent::CollectAll.RemoveListener(this, &BoosterButton::CollectAllBooster);
}

void BoosterButton::SetUp(const Booster& card, PopupID popup, bool extra) {
    booster = card;
    pop = popup;
    isExtra = extra;
    if (engine::Text* label = nameBooster.get())
        label->SetText(card.nameBooster);
    if (BoosterName == BoosterST::BOOSTER)
        if (engine::Text* label = typeBooster.get())
            label->SetText(card.typeBooster);
    if (engine::Image* image = icon.get())
        image->SetSprite(engine::SpriteLibrary::Get(card.icon));
    if (engine::Image* image = bg.get())
        image->SetSprite(engine::SpriteLibrary::Get(card.bg));
    // Cooldown length in seconds. Boosters not listed keep the value already set, 1 by default.
    switch (card.booster) {
    case NameBooster::Drone:
    case NameBooster::Shield:
        TimeCoutdown = 1.f;
        break;
    case NameBooster::Plane:
        TimeCoutdown = 3.f;
        break;
    default:
        break;
    }
    DOAppear();
    if (BoosterName == BoosterST::BOOSTER)
        SetShown(iconADS, isExtra);
    // A tutorial step whose hint was raised before this button came still shows it.
    if (lockImage && User::Instance().userData && User::Instance().Item(ItemID::TutBoosterVip) == 1)
        if (TutorialBooster(TutPlay()) == card.booster)
            ShowTutVip(card.booster);
}

// Grows the button from nothing: a VIP button to 0.8 of full size in half a second, a panel card
// to full size in one.
void BoosterButton::DOAppear() {
    const bool vip = BoosterName == BoosterST::BOOSTERVIP;
    transform().SetLocalScale(engine::Vector3::zero());
    engine::Tween::Scale(transform(), vip ? 0.8f : 1.f, vip ? 0.5f : 1.f);
}

void BoosterButton::Select() {
    // The first tap closes the panel, so a second tap during the closing would take another card
    // without this check.
    if (PopupManager* popups = PopupManager::Instance())
        if (Vardo::Core::Popup* holder = popups->GetPopup(pop); holder && holder->isClosing())
            return;
    CollectAllBooster();
}

void BoosterButton::CollectAllBooster() {
    // The extra card is free at step 3 and costs an ad from step 4; the other cards are free at
    // either step.
    if (!isExtra || TutPlay() <= kLastTutorialStep) {
        OnSelect();
        return;
    }
    PayAdThen(&BoosterButton::OnSelect);
}

void BoosterButton::OnSelect() {
    Take();
    StartCooldown();
    engine::Time::timeScale = 1.f;
}

void BoosterButton::SelectBoosterVip() {
    // Tutorial takes are free, and the button locks again instead of cooling down.
    if (TutPlay() <= kLastTutorialStep) {
        Take();
        Lock(true);
        AdvanceTutorial();
        engine::Time::timeScale = 1.f;
        return;
    }
    PayAdThen(&BoosterButton::TakeForAd);
}

void BoosterButton::PayAdThen(void (BoosterButton::*then)()) {
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<BoosterButton>(this), then](bool success) {
            if (success && self)
                (self.get()->*then)();
        },
        AdLocation::BoosterVip);
}

void BoosterButton::TakeForAd() {
    Take();
    StartCooldown();
    AdvanceTutorial();
    engine::Time::timeScale = 1.f;
    // This is the one path that sets quest flags; free tutorial takes and panel cards leave them
    // alone.
    SetQuestFlag();
}

void BoosterButton::Take() {
    if (GameManager* director = GameManager::Instance())
        director->isSelectBooster = true;
    if (PopupManager* popups = PopupManager::Instance(); popups && pop != PopupID::None)
        if (popups->IsPopupActive(pop))
            popups->OnClosePopup(pop);
    // The card is listed before OnSelectBooster goes out, so listeners find it already in both
    // lists.
    if (BoosterManager* manager = BoosterManager::instance.get()) {
        manager->listBoost.push_back(booster.booster);
        manager->boostersSelected.push_back(booster);
    }
    GameEvent::OnSelectBooster.Invoke();
    DriveOn(booster.type == TypeBooster::Basic);
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("BtnClick");
}

void BoosterButton::DriveOn(bool endsStop) {
    GameManager* director = GameManager::Instance();
    if (!director)
        return;
    TrainManager* car = director->trainManager.get();
    // The car's state changes only from Stop; a VIP button tapped while the car is running leaves
    // it as it is.
    if (car && car->carState == CarState::Stop) {
        car->ChangeState<CarRunningState>();
        // The car has left the stop: the next rest stop waits for the car to get there.
        director->isWaitingForUpgrade = false;
    }
    if (endsStop) {
        director->isGoingToStation = false;
        director->isWaitingForUpgrade = false;
    }
}

// Needs a fill image, so a panel card returns here at once. Otherwise the button stays dead while
// the image fills to 1, then the image is emptied and the button opens again.
void BoosterButton::StartCooldown() {
    engine::Image* fill = imgCoutdown.get();
    if (!fill)
        return;
    if (engine::Button* button = btnInter.get())
        button->SetInteractable(false);
    SetCoutDown = false;
    engine::Tween::Fill(*fill, 1.f, TimeCoutdown).OnComplete([self = engine::Ref<BoosterButton>(this)] {
        if (!self)
            return;
        self->SetCoutDown = true;
        if (engine::Button* button = self->btnInter.get())
            button->SetInteractable(true);
        if (engine::Image* image = self->imgCoutdown.get())
            image->SetFillAmount(0.f);
    });
}

void BoosterButton::Lock(bool locked) {
    SetShown(lockImage, locked);
    if (engine::Button* button = btnInter.get())
        button->SetInteractable(!locked);
}

// Hides the hint of the running step and saves a new step. From step 4 on it changes nothing, so
// TakeForAd can call it as well.
void BoosterButton::AdvanceTutorial() {
    if (!User::Instance().userData)
        return;
    switch (TutPlay()) {
    case 1:
        SetFalseTutVip(NameBooster::Drone);
        User::Instance().Item(ItemID::TutPlay) = 4;
        break;
    case 2:
        SetFalseTutVip(NameBooster::Plane);
        User::Instance().Item(ItemID::TutPlay) = 3;
        break;
    case 3:
        SetFalseTutVip(NameBooster::Shield);
        User::Instance().Item(ItemID::TutPlay) = 4;
        break;
    default:
        break;
    }
}

void BoosterButton::SetQuestFlag() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests)
        return;
    // Plane sets isUsingBomb and Strange sets isUsingWitch; a booster outside these four sets no
    // flag.
    switch (booster.booster) {
    case NameBooster::Drone:
        quests->isUsingDrone = true;
        break;
    case NameBooster::Shield:
        quests->isUsingShield = true;
        break;
    case NameBooster::Plane:
        quests->isUsingBomb = true;
        break;
    case NameBooster::Strange:
        quests->isUsingWitch = true;
        break;
    default:
        break;
    }
}

void BoosterButton::ShowTut(NameBooster name) {
    if (name != booster.booster || !User::Instance().userData)
        return;
    // Also hides the hint when TutBooster is no longer 0, so a repeated call can clear it.
    SetShown(tamTut, User::Instance().Item(ItemID::TutBooster) == 0);
}

// Undoes both halves of Lock for the named booster, so its button can be tapped while the tutorial
// keeps others locked.
void BoosterButton::ShowTutVip(NameBooster name) {
    if (name != booster.booster)
        return;
    SetShown(TamTutVip, true);
    if (engine::Button* button = btnInter.get())
        button->SetInteractable(true);
    SetShown(lockImage, false);
    ShowPanelTut(true);
}

void BoosterButton::SetFalseTutVip(NameBooster) {
    SetShown(TamTutVip, false);
    ShowPanelTut(false);
}
