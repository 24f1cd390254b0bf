/*
 * Shows one hero slot as a button with its current skin and a selection frame. Buttons of this
 * kind keep a single selection through the OnSelectHero event: a tap raises it, the subscribed
 * buttons drop their frames, and the tapped one then turns its own back on.
 */
#include "home/heroes/ButtonSelectHero.h"

#include "home/heroes/HeroesPopup.h"

#include "framework/GameEvent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ButtonSelectHero::OnEnable() {
    GameEvent::OnSelectSkinOld.RemoveListener(this, &ButtonSelectHero::SetIconHero);
    GameEvent::OnSelectSkinOld.AddListener(this, &ButtonSelectHero::SetIconHero);
    SetUp();
    SetIconHero();
}

void ButtonSelectHero::OnDisable() {
    GameEvent::OnSelectSkinOld.RemoveListener(this, &ButtonSelectHero::SetIconHero);
    GameEvent::OnSelectHero.RemoveListener(this, &ButtonSelectHero::OnSelectHero);
}

void ButtonSelectHero::SetUp() {
    // Runs on every enable, so the selection starts again at the Player button.
    if (imageSelect)
        imageSelect->SetActive(heroSelect == HeroSelect::Player);
    if (selectBtn) {
        // Clears every listener on the button, so one added elsewhere has to come after this call.
        selectBtn->onClick.RemoveAllListeners();
        selectBtn->onClick.AddListener(this, &ButtonSelectHero::SelectHeroBtn);
    }
    GameEvent::OnSelectHero.RemoveListener(this, &ButtonSelectHero::OnSelectHero);
    GameEvent::OnSelectHero.AddListener(this, &ButtonSelectHero::OnSelectHero);
}

void ButtonSelectHero::SetIconHero(const std::string&) {
    // Without a registry currentSkin keeps its earlier value, and the icon changes only if that
    // holds a sprite.
    if (SkinManager* registry = SkinManager::Instance())
        registry->GetCurrentSkin(HeroesPopup::SlotSkin(heroSelect), currentSkin);
    if (iconHero && currentSkin.skinIcon)
        iconHero->SetSprite(currentSkin.skinIcon);
}

void ButtonSelectHero::SelectHeroBtn() {
    // The event has to come before the frame is lit, because this button listens to it too and
    // would switch its own frame off again.
    GameEvent::OnSelectHero.Invoke(heroSelect);
    if (imageSelect)
        imageSelect->SetActive(true);
}

void ButtonSelectHero::OnSelectHero(HeroSelect) {
    if (imageSelect)
        imageSelect->SetActive(false);
}
