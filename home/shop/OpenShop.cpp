/*
 * Wires the button on its own object to open the shop popup, with a callback that switches the
 * popup to the tab set in tabOpen.
 */
#include "home/shop/OpenShop.h"

#include "home/shop/PopupShop.h"

#include "framework/popup/PopupManager.h"

#include "engine/ui/Button.h"

void OpenShop::Start() {
    buttonOpenShop = GetComponent<engine::Button>();
    if (buttonOpenShop)
        buttonOpenShop->onClick.AddListener(this, &OpenShop::Open);
}

void OpenShop::Open() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        return;
    // Copied to a local so the callback holds the value and not this component, whose lifetime it
    // then doesn't depend on.
    const Tab tab = tabOpen;
    popups->OpenPopup<PopupShop>(PopupID::PopupShop, [tab](PopupShop& shop) {
        switch (tab) {
        case Tab::Gold_IAP:
            shop.ButtonGoldIAP();
            break;
        case Tab::Hammer_IAP:
            shop.ButtonHammerIAP();
            break;
        case Tab::Gold_Free:
            shop.ButtonGoldAds();
            break;
        case Tab::Hammer_Free:
            shop.ButtonHammerAds();
            break;
        }
    });
}
