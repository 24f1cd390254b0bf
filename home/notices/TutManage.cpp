/*
 * Points the player at one home button by the profile's tutorial step. SetTutPanel scales that
 * button to full size and the others to zero, then TutHome adds the workshop hint at step 1.
 * Pressing the button there runs OpenWorkshop, which records the hint as done in the profile.
 */
#include "home/notices/TutManage.h"

#include "profile/User.h"

#include "framework/popup/PopupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <string>

void TutManage::Start() {
    SetTutPanel();
}

void TutManage::SetTutPanel() {
    const int step = User::Instance().IndexBtnTutData();
    for (size_t t = 0; t < ButtonHome.size(); ++t) {
        engine::Button* button = ButtonHome[t].get();
        if (!button)
            continue;
        if (static_cast<int>(t) == step) {
            button->transform().SetLocalScale({1.f, 1.f, 1.f});
            TutHome(step);
            engine::Debug::Log("TutHome " + std::to_string(step));
        } else {
            // Hidden by scale, so the button's object stays active.
            button->transform().SetLocalScale({0.f, 0.f, 0.f});
        }
    }
}

void TutManage::TutHome(int step) {
    if (step != 1)
        return;
    if (panelTut)
        panelTut->SetActive(User::Instance().Item(ItemID::TutUpgradeWeapon) == 0);
    if (ButtonHome.size() <= 1 || !ButtonHome[1])
        return;
    // Clearing first keeps a single OpenWorkshop listener however often step 1 is set up.
    ButtonHome[1]->onClick.RemoveAllListeners();
    ButtonHome[1]->onClick.AddListener(this, &TutManage::OpenWorkshop);
}

void TutManage::OpenWorkshop() {
    SetFalse();
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupID::PopupWorkShop);
    User::Instance().Item(ItemID::TutUpgradeWeapon) = 1;
}

void TutManage::SetFalse() {
    if (panelTut)
        panelTut->SetActive(false);
}
