/*
 * Offers one fixed ally card and reports to the battle when the offer is over. The template looks
 * up the card's data while it builds the popup, draws the card from it and gives the same data to
 * a TryBoosterButton on the card's face. The try button calls that component, which holds a
 * pointer back to this popup. Closing sets a flag on the GameManager, and that flag does not tell
 * whether the ally was taken.
 */
#include "battle/popups/PopupTryHero.h"

#include "battle/GameManager.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/boosters/TryBoosterButton.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PopupTryHero::Close() {
    Popup::Close();
    // The flag is set for every close; without a GameManager the popup closes and nothing is
    // reported.
    if (GameManager* director = GameManager::Instance())
        director->isSelectTryHero = true;
}

namespace {

// The ally the trial offers.
constexpr NameBooster kTrialAlly = NameBooster::Strange;

// Adds a text colour to the shared label helper. The colour must be a valid hex string, since the
// parsed result is dereferenced unchecked.
engine::Text& Label(engine::RectTransform& rect, int size, std::string text, const char* color) {
    engine::Text& label = PopupLayout::Label(rect, size, std::move(text));
    label.SetColor(*engine::Color::FromHex(color));
    return label;
}

engine::TemplateRegistration tryHeroTemplate("PopupTryHero", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupTryHero>();
    popup->popupID = PopupID::PopupTryHero;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    engine::RectTransform& panel =
        PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 760.f});
    PopupLayout::Sprite(panel, "UI/Popup/Panel");
    Label(PopupLayout::Placed("Title", panel, {0.5f, 0.91f}, {700.f, 80.f}), 56, "TRY A HERO", "#f4c542");

    Booster card;
    // The id is set before the lookup, so this card can serve as the fallback: if there is no card
    // for the ally, value_or returns it with the right id and its other fields at their defaults.
    card.booster = kTrialAlly;
    card = BoosterManager::Card(kTrialAlly).value_or(card);
    engine::RectTransform& face = PopupLayout::Placed("TryBooster", panel, {0.5f, 0.52f}, {300.f, 420.f});
    PopupLayout::Sprite(face, card.bg);
    auto* trial = face.gameObject().AddComponent<TryBoosterButton>();
    trial->booster = card;
    // The component needs the popup as well as the card, because the button below calls the
    // component and not the popup.
    trial->popupTry = popup;
    // The icon lets touches through, so it does not cover the face beneath it.
    PopupLayout::Sprite(PopupLayout::Placed("icon", face, {0.5f, 0.64f}, {190.f, 190.f}), card.icon)
        .SetRaycastTarget(false);
    Label(PopupLayout::Placed("nameBooster", face, {0.5f, 0.3f}, {270.f, 50.f}), 34, card.nameBooster,
          "#e0fbfc");
    Label(PopupLayout::Placed("typeBooster", face, {0.5f, 0.15f}, {260.f, 60.f}), 24, card.typeBooster,
          "#293241");
    // The negative anchor places the button below the card: 0.17 of the card's height of 420 is
    // about 71 under its lower edge. As a child of the face it still moves with the card.
    engine::RectTransform& take = PopupLayout::Placed("btnTry", face, {0.5f, -0.17f}, {320.f, 120.f});
    engine::Button& button = PopupLayout::MakeButton(take, "UI/ButtonAds", "TRY IT");
    button.onClick.AddListener(trial, &TryBoosterButton::Select);

    engine::RectTransform& close = PopupLayout::Placed("btnClose", panel, {0.95f, 0.92f}, {90.f, 90.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "UI/Popup/BtnClose");
});

} // namespace
