/*
 * Lists what a lost battle earned and sends the player on by reloading the game scene. The reload
 * is the same for every choice; what differs is the global state set before it. Retry leaves the
 * game mode alone, while Close switches it to Home and saves the profile first. The upgrade button
 * raises one more flag and then takes the Close route, so flags have to be set before the scene is
 * loaded.
 */
#include "battle/popups/PopupDefeat2.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/popups/ItemDropUI.h"
#include "battle/popups/ResultLayout.h"

#include "profile/User.h"

#include "framework/Loader.h"
#include "framework/audio/AudioAssistant.h"
#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Without a Loader this does nothing, and the current scene stays.
void ReloadGameScene() {
    if (Vardo::Core::Loader* loader = Vardo::Core::Loader::Instance())
        loader->LoadScene("GameScene");
}

} // namespace

void PopupDefeat2::OnEnable() {
    if (btnUpgrade) {
        // OnEnable can run more than once on the same popup. Removing the listener before adding
        // it keeps one tap from reloading the scene twice.
        btnUpgrade->onClick.RemoveListener(this, &PopupDefeat2::ClickUpgrade);
        btnUpgrade->onClick.AddListener(this, &PopupDefeat2::ClickUpgrade);
    }
    if (btnReplay) {
        btnReplay->onClick.RemoveListener(this, &PopupDefeat2::Retry);
        btnReplay->onClick.AddListener(this, &PopupDefeat2::Retry);
    }
}

void PopupDefeat2::OnShow() {
    Popup::OnShow();
    if (engine::Transform* group = groupItemDrop.get()) {
        // Cells from an earlier showing are cleared first, otherwise the rewards would be listed
        // twice.
        ItemDropUI::Clear(*group);
        if (GameManager* director = GameManager::Instance()) {
            // The amounts are read from the running battle and only displayed; nothing is added to
            // the profile here. A reward of zero gets no cell, so a battle that earned 120 gold
            // and nothing else shows a single coin.
            if (director->goldReward > 0)
                ItemDropUI::Spawn(ItemDropUI::kCoinDrop, *group, "coin", director->goldReward, true);
            if (director->itemDotPha > 0)
                ItemDropUI::Spawn(ItemDropUI::kCoinDrop, *group, "itemDotPha", director->itemDotPha, false);
            if (director->bua > 0)
                ItemDropUI::Spawn(ItemDropUI::kCoinDrop, *group, "hammer", director->bua, false);
        }
    }
}

// The same mode again, and in the campaign the same level.
void PopupDefeat2::Retry() {
    // Close is bypassed on purpose: it would set the mode to Home, and the reload would no longer
    // bring back the battle.
    ReloadGameScene();
}

void PopupDefeat2::ClickUpgrade() {
    // The flag is global, so it outlives the scene change that Close starts.
    GlobalData::isOpenUpgrade = true;
    Close();
}

void PopupDefeat2::Close() {
    // The popup can still be tapped during its close animation; this check stops a second tap from
    // saving and loading again.
    if (isClosing())
        return;
    Popup::Close();
    // The mode must be Home before the reload below, because Retry loads the very same scene and
    // differs only in keeping the mode.
    GlobalData::gameMode = GameMode::Home;
    User::Instance().Save();
    if (AudioAssistant* audio = AudioAssistant::main.get())
        audio->StopSound();
    ReloadGameScene();
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration defeat2Template("PopupDefeat2", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupDefeat2>();
    popup->popupID = PopupID::PopupDefeat2;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    RectTransform& panel = ResultLayout::Panel(root, "Art/UI/Results/BannerDefeat", "DEFEAT");
    RectTransform& wreck = PopupLayout::Placed("Wreck", panel, {0.5f, 1.f}, {300.f, 170.f});
    wreck.SetAnchoredPosition({0.f, ResultLayout::kCrestY});
    PopupLayout::Sprite(wreck, "Art/UI/Results/BrokenCar").SetRaycastTarget(false);
    RectTransform& hint = PopupLayout::Placed("Hint", panel, {0.5f, 0.5f}, {900.f, 70.f});
    hint.SetAnchoredPosition({0.f, 110.f});
    engine::Text& hintText = PopupLayout::Label(hint, 40, "A stronger car goes further!");
    // The parsed colour is dereferenced unchecked, so the literal has to stay a valid hex colour.
    hintText.SetColor(*engine::Color::FromHex("#3d5a80"));
    // The row sits lower than the shared kDropRowY to leave room for the hint. Measured from their
    // centres, the hint spans 75 to 145 and the row -160 to 40; at a height of 55 the row would
    // reach 155 and cover the hint.
    popup->groupItemDrop = &ResultLayout::DropRow(panel, -60.f);
    RectTransform& replay = PopupLayout::Placed("btnReplay", panel, {0.5f, 0.5f}, {400.f, 140.f});
    // The two buttons are 460 apart and 400 wide, which leaves a gap of 60 between them.
    replay.SetAnchoredPosition({-230.f, ResultLayout::kClaimY});
    popup->btnReplay = &PopupLayout::MakeButton(replay, "Art/UI/Results/ButtonSteel", "REPLAY");
    RectTransform& upgrade = PopupLayout::Placed("btnUpgrade", panel, {0.5f, 0.5f}, {400.f, 140.f});
    upgrade.SetAnchoredPosition({230.f, ResultLayout::kClaimY});
    popup->btnUpgrade = &PopupLayout::MakeButton(upgrade, "Art/UI/Results/ButtonClaim", "UPGRADE");
    RectTransform& close = PopupLayout::Placed("btnClose", panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-20.f, -20.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Settings/Close");
});

} // namespace
