/*
 * Offers booster cards and reports the end of the choice through GameManager's isSelectBooster
 * flag. Offer clears the flag, opens the popup and waits until the flag is true again; Close
 * raises it if nothing else has. InitBooster only adds cards, so Redraw and Close call ClearCards
 * to keep old ones from piling up. A paid reroll reaches Redraw through the RessetBooster event,
 * not by a direct call. isBlockPointer is raised on showing and lowered again in Close.
 */
#include "battle/popups/BoosterPanel.h"

#include "battle/GameManager.h"
#include "battle/boosters/BoosterButton.h"
#include "battle/boosters/BoosterManager.h"

#include "framework/GameEvent.h"
#include "framework/popup/PopupLayout.h"
#include "framework/popup/PopupManager.h"
#include "framework/utils/CollectionUtil.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

constexpr float kCardSpacing = 340.f;

// Also false without a PopupManager, which makes Offer treat that case as a panel that failed to
// open.
bool PanelShowing() {
    PopupManager* popups = PopupManager::Instance();
    return popups && popups->IsPopupActive(PopupID::PopupBooster);
}

// Removes before adding, since OnEnable can run again on the same panel and a doubled ClickReset
// would ask for two ads. A button the layout does not provide is skipped.
void Rebind(engine::Button* button, BoosterPanel* panel, void (BoosterPanel::*handler)()) {
    if (!button)
        return;
    button->onClick.RemoveListener(panel, handler);
    button->onClick.AddListener(panel, handler);
}

// The live card buttons directly under a holder, in order.
std::vector<BoosterButton*> CardsUnder(const engine::Transform* holder) {
    std::vector<BoosterButton*> cards;
    if (!holder)
        return cards;
    // Destroyed cards can stay among the children for a while. Without this check, a list taken
    // right after a redraw would mix the old cards with the new.
    for (engine::Transform* child : holder->children())
        if (!child->gameObject().isDestroyPending())
            if (auto* card = child->gameObject().GetComponent<BoosterButton>())
                cards.push_back(card);
    return cards;
}

BoosterButton* NewCard(engine::Transform* holder) {
    if (!holder)
        return nullptr;
    return engine::Templates::Build(BoosterButton::kTemplate, holder).GetComponent<BoosterButton>();
}

} // namespace

engine::Routine BoosterPanel::Offer() {
    // A panel still closing from the last choice would swallow this opening.
    co_await engine::WaitWhile([] { return PanelShowing(); });
    // Cleared before the popup opens: a true left from the last choice would end the wait below at
    // once.
    if (GameManager* director = GameManager::Instance())
        director->isSelectBooster = false;
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupID::PopupBooster);
    // Does by hand what Close does for an unanswered panel, letting the car drive and raising the
    // flag, as there is no panel to do it.
    if (!PanelShowing()) {
        engine::Debug::LogError("The booster panel could not be shown; the battle goes on without it");
        BoosterButton::DriveOn(true);
        if (GameManager* director = GameManager::Instance())
            director->isSelectBooster = true;
        co_return;
    }
    // The director is looked up anew at each check, because it may go away while the routine
    // sleeps; its absence ends the wait too.
    co_await engine::WaitUntil([] {
        GameManager* director = GameManager::Instance();
        return !director || director->isSelectBooster;
    });
}

void BoosterPanel::OnEnable() {
    // Bound ahead of the id check, so a popup with another id that uses this class still gets a
    // working close button. The rest is for PopupBooster alone.
    Rebind(nothankBtn.get(), this, &BoosterPanel::Close);
    if (popupID != PopupID::PopupBooster)
        return;
    // Empties the whole event, not just this panel's entry, so listeners added elsewhere before
    // this point are dropped as well.
    GameEvent::RessetBooster.RemoveAllListeners();
    GameEvent::RessetBooster.AddListener(this, &BoosterPanel::Redraw);
    Rebind(btnCollectAll.get(), this, &BoosterPanel::ClickCollectAll);
    Rebind(btnResetBooster.get(), this, &BoosterPanel::ClickReset);
    // The reroll button stays hidden while the user's TutPlay count is 0.
    if (engine::Button* reset = btnResetBooster.get())
        reset->gameObject().SetActive(User::Instance().Item(ItemID::TutPlay) != 0);
}

void BoosterPanel::OnShow() {
    Popup::OnShow();
    InitBooster();
    GameManager* director = GameManager::Instance();
    if (director) {
        director->isBlockPointer = true;
        // The routine sleeps for a second before it reads isSelectBooster, so it sees the reset
        // made just below.
        if (director->isAutoPlay)
            StartCoroutine(AutoSelectBooster());
        director->isSelectBooster = false;
    }
}

void BoosterPanel::InitBooster() {
    if (popupID != PopupID::PopupBooster)
        return;
    BoosterManager* manager = BoosterManager::instance.get();
    if (!manager)
        return;
    const std::vector<Booster> cards = manager->GetListBoosterRandom();
    // One drawn card gets the hint. With an empty draw the loop does not run and the number goes
    // unused.
    const int hinted = CollectionUtil::RandomInt(0, static_cast<int>(cards.size()));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        BoosterButton* card = NewCard(parentBooster.get());
        if (!card)
            continue;
        // Scripts tap a drawn card by its place.
        card->gameObject().setName("ButtonBooster" + std::to_string(i));
        // Centres the row on its holder: two cards stand at -170 and 170, three at -340, 0 and
        // 340, and a single one at 0.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(cards.size() - 1)) * kCardSpacing;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->transform()))
            rect->SetAnchoredPosition({x, 0.f});
        card->SetUp(cards[i], popupID, false);
        if (static_cast<int>(i) == hinted)
            card->ShowTut(cards[i].booster);
    }
    // The draw may yield no extra card, and its holder then stays empty. The last argument of
    // SetUp is what sets this card apart from the drawn ones.
    if (std::optional<Booster> extra = manager->GetBoosterExtraRandom())
        if (BoosterButton* card = NewCard(extraParent.get()))
            card->SetUp(*extra, popupID, true);
}

void BoosterPanel::ClickReset() {
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    // The callback holds no pointer to the panel. It raises the event, and Redraw decides whether
    // the panel can still take new cards.
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [](bool success) {
            if (success)
                GameEvent::RessetBooster.Invoke();
        },
        AdLocation::ResetBooster);
}

void BoosterPanel::Redraw() {
    // The ad's answer may arrive once the panel is hidden or closing; cards built then would be
    // left over for the next showing.
    if (!gameObject().activeInHierarchy() || isClosing())
        return;
    ClearCards();
    InitBooster();
    // Replays the opening animation for the new cards. The popup is not shown again, so OnShow
    // does not run and the choice flag keeps its value.
    if (engine::Animator* a = animator())
        a->Play("Open");
}

void BoosterPanel::ClickCollectAll() {
    GameEvent::CollectAll.Invoke();
}

engine::Routine BoosterPanel::AutoSelectBooster() {
    co_await engine::WaitForSeconds(1.f);
    GameManager* director = GameManager::Instance();
    // Checked after the wait, since a choice may have been made during that second.
    if (!director || director->isSelectBooster)
        co_return;
    // Picks among the drawn cards only; the card under extraParent is never selected
    // automatically.
    std::vector<BoosterButton*> cards = CardsUnder(parentBooster.get());
    if (cards.empty())
        co_return;
    cards[static_cast<std::size_t>(CollectionUtil::RandomInt(0, static_cast<int>(cards.size())))]->Select();
}

void BoosterPanel::ClearCards() {
    for (BoosterButton* card : CardsUnder(parentBooster.get()))
        engine::Destroy(&card->gameObject());
    for (BoosterButton* card : CardsUnder(extraParent.get()))
        engine::Destroy(&card->gameObject());
}

void BoosterPanel::Close() {
    // A second call during the close, or one while skipClose is set, leaves the cards and the
    // director's flags as they are.
    if (skipClose || isClosing())
        return;
    ClearCards();
    if (GameManager* director = GameManager::Instance()) {
        director->isBlockPointer = false;
        // A flag still down means the panel closes without a choice, so the car and the routine
        // waiting in Offer are released here. If it is already up, neither is touched again.
        if (!director->isSelectBooster) {
            BoosterButton::DriveOn(true);
            director->isSelectBooster = true;
        }
    }
    Popup::Close();
}

namespace {

engine::Text& Title(engine::RectTransform& rect, int size, std::string text, const char* color) {
    engine::Text& label = PopupLayout::Label(rect, size, std::move(text));
    // The color must be a hex string that FromHex can read, as the result is dereferenced straight
    // away.
    label.SetColor(*engine::Color::FromHex(color));
    return label;
}

engine::TemplateRegistration boosterTemplate("PopupBooster", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<BoosterPanel>();
    popup->popupID = PopupID::PopupBooster;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    engine::RectTransform& panel =
        PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1280.f, 780.f});
    PopupLayout::Sprite(panel, "UI/Popup/Panel");
    Title(PopupLayout::Placed("Title", panel, {0.5f, 0.92f}, {900.f, 80.f}), 60, "CHOOSE A BOOSTER",
          "#f4c542");
    // The width of 680 is two card steps of 340, matching the spacing InitBooster uses.
    engine::RectTransform& cards = PopupLayout::Placed("parentBooster", panel, {0.36f, 0.5f}, {680.f, 440.f});
    popup->parentBooster = &cards.transform();
    engine::RectTransform& extra = PopupLayout::Placed("extraParent", panel, {0.8f, 0.5f}, {300.f, 440.f});
    popup->extraParent = &extra.transform();
    Title(PopupLayout::Placed("ExtraTitle", panel, {0.8f, 0.81f}, {300.f, 50.f}), 36, "EXTRA CARD",
          "#98c1d9");
    engine::RectTransform& reset =
        PopupLayout::Placed("btnResetBooster", panel, {0.36f, 0.1f}, {320.f, 120.f});
    popup->btnResetBooster = &PopupLayout::MakeButton(reset, "UI/ButtonAds", "REROLL");
    engine::RectTransform& all = PopupLayout::Placed("btnCollectAll", panel, {0.8f, 0.1f}, {300.f, 110.f});
    popup->btnCollectAll = &PopupLayout::MakeButton(all, "UI/Button", "TAKE ALL");
    // Kept out of sight: one tap on it would take every card on offer.
    all.gameObject().SetActive(false);
});

} // namespace
