/*
 * Runs the pause panel and builds it from code. The template callback creates the title and three
 * buttons and stores them in the popup's fields, while OnEnable and OnDisable attach and detach
 * the click handlers. Resume continues the running battle, whereas Retry and Home both load the
 * game scene anew and differ in the global game mode they leave behind for it.
 */
#include "battle/hud/PausePanelController.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"

#include "profile/User.h"

#include "framework/Loader.h"
#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void ReloadGameScene() {
    if (Vardo::Core::Loader* loader = Vardo::Core::Loader::Instance())
        loader->LoadScene("GameScene");
}

} // namespace

// The stage being played, not the one reached: a replayed level shows its own number.
std::string PausePanelController::StageText() {
    if (GlobalData::gameMode != GameMode::Normal)
        return "STAGE";
    return "STAGE " + std::to_string(GlobalData::levelToPlay + 1);
}

// The title is written at each opening, so it follows the current mode and level; levelToPlay 0
// reads "STAGE 1".
void PausePanelController::OnEnable() {
    if (txtStages)
        txtStages->SetText(StageText());
    if (resumeBtn)
        resumeBtn->onClick.AddListener(this, &PausePanelController::Resume);
    if (homeBtn)
        homeBtn->onClick.AddListener(this, &PausePanelController::Home);
    if (reTryBtn)
        reTryBtn->onClick.AddListener(this, &PausePanelController::Retry);
}

// Mirrors OnEnable, so that reopening the panel does not stack a second listener on each button.
void PausePanelController::OnDisable() {
    if (resumeBtn)
        resumeBtn->onClick.RemoveListener(this, &PausePanelController::Resume);
    if (homeBtn)
        homeBtn->onClick.RemoveListener(this, &PausePanelController::Home);
    if (reTryBtn)
        reTryBtn->onClick.RemoveListener(this, &PausePanelController::Retry);
    Popup::OnDisable();
}

void PausePanelController::Resume() {
    if (GameManager* director = GameManager::Instance())
        director->ResumeGame();
    Close();
}

// Mode and level stay as they are, which is what makes the reloaded scene the same battle.
void PausePanelController::Retry() {
    ReloadGameScene();
}

void PausePanelController::Home() {
    // Set before the load is requested, since the mode is the only thing here that tells this
    // reload from a retry.
    GlobalData::gameMode = GameMode::Home;
    User::Instance().Save();
    ReloadGameScene();
    Close();
}

namespace {

using engine::RectTransform;

// Rows hang from the panel's top edge: steps of 160 with a height of 120 leave 40 between buttons.
engine::Button& Row(RectTransform& panel, const char* name, const char* sprite, const char* label, float y) {
    RectTransform& rect = PopupLayout::Placed(name, panel, {0.5f, 1.f}, {420.f, 120.f});
    rect.SetAnchoredPosition({0.f, y});
    return PopupLayout::MakeButton(rect, sprite, label);
}

engine::TemplateRegistration pauseTemplate("PausePanelController", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PausePanelController>();
    popup->popupID = PopupID::None;
    popup->isPause = true;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 700.f});
    PopupLayout::Sprite(panel, "Art/UI/Results/PanelRevive");
    RectTransform& title = PopupLayout::Placed("txtStages", panel, {0.5f, 1.f}, {700.f, 110.f});
    title.SetAnchoredPosition({0.f, -62.f});
    popup->txtStages = &PopupLayout::Label(title, 64, "STAGE");
    popup->resumeBtn = &Row(panel, "resumeBtn", "Art/UI/Results/ButtonClaim", "RESUME", -240.f);
    popup->reTryBtn = &Row(panel, "reTryBtn", "Art/UI/Results/ButtonSteel", "RETRY", -400.f);
    popup->homeBtn = &Row(panel, "homeBtn", "Art/UI/Results/ButtonRust", "HOME", -560.f);
});

} // namespace
