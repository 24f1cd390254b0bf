/*
 * Fills a notice with a hero's icon and an optional slot line, and hides it when its button is
 * clicked. SetUp only sets the content and never activates the object.
 */
#include "home/roster/NewSkinUnlockPop.h"

#include "home/roster/HeroSlots.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void NewSkinUnlockPop::OnEnable() {
    if (btnClose) {
        // Removing first keeps a single listener however often the object is enabled.
        btnClose->onClick.RemoveListener(this, &NewSkinUnlockPop::Close);
        btnClose->onClick.AddListener(this, &NewSkinUnlockPop::Close);
    }
}

void NewSkinUnlockPop::OnDisable() {
    if (btnClose)
        btnClose->onClick.RemoveListener(this, &NewSkinUnlockPop::Close);
}

void NewSkinUnlockPop::SetUp(std::shared_ptr<UserBot> hero, bool isSlot) {
    userBot = std::move(hero);
    if (userBot && icon) {
        icon->SetSprite(engine::SpriteLibrary::Get(HeroSlots::kIconFolder + ToString(userBot->id)));
        icon->SetNativeSize();
    }
    if (slotUp)
        slotUp->SetActive(isSlot);
}

void NewSkinUnlockPop::Close() {
    gameObject().SetActive(false);
}
