/*
 * Draws one talent of the tree as owned, next to buy or locked, and opens its detail popup on a
 * tap. SetUp derives the look afresh from the profile: the owned talents first, then the running
 * counters. After a purchase GameEvent::OnUnlockTalent reaches each enabled cell, which runs SetUp
 * again on its own copy, so no cell has to know which talent was bought.
 */
#include "home/talents/ItemTalent.h"

#include "home/talents/InforPopup.h"
#include "home/talents/LevelTalentUI.h"
#include "home/talents/TalentTableData.h"

#include "profile/User.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void Show(auto& ref, bool on) {
    if (ref)
        ref->gameObject().SetActive(on);
}

bool InTutorial() {
    return User::Instance().Item(ItemID::tutTalent) <= 0;
}

} // namespace

// The type name doubles as the sprite's file name, so Damage loads Art/Home/Talents/Damage;
// changing a name in TypeName also changes the path.
const engine::Sprite* ItemTalent::IconOf(TalentType type) {
    return engine::SpriteLibrary::Get("Art/Home/Talents/" + std::string(TalentTableData::TypeName(type)));
}

// Matches on level and type, not on indexTalent, so two talents of one type in the same row would
// count as owned together. Empty entries are skipped.
bool ItemTalent::IsOwned(const Talent& value) {
    for (const auto& owned : User::Instance().UserTalents())
        if (owned && owned->level == value.level && owned->talentType == value.talentType)
            return true;
    return false;
}

// Each listener is removed before it is added, so enabling the cell again does not double its
// reactions.
void ItemTalent::OnEnable() {
    if (selectButton) {
        selectButton->onClick.RemoveListener(this, &ItemTalent::OpenInforTalent);
        selectButton->onClick.AddListener(this, &ItemTalent::OpenInforTalent);
    }
    GameEvent::OnUnlockTalent.RemoveListener(this, &ItemTalent::OnUnlockTalent);
    GameEvent::OnUnlockTalent.AddListener(this, &ItemTalent::OnUnlockTalent);
}

// The event is global and can outlive the cell, so a disabled cell must not stay registered with
// it.
void ItemTalent::OnDisable() {
    GameEvent::OnUnlockTalent.RemoveListener(this, &ItemTalent::OnUnlockTalent);
}

void ItemTalent::SetUp(const Talent& value, std::int32_t level) {
    talent = value;
    // The row's number replaces the talent's own before IsOwned compares levels.
    talent.level = level;
    if (icon) {
        icon->SetSprite(IconOf(talent.talentType));
        icon->SetNativeSize();
    }
    if (txtDes)
        txtDes->SetText("+" + TalentTableData::Amount(talent.amountUp) +
                        (talent.talentType == TalentType::Coin ? "%" : ""));
    if (nameSpecialTalent)
        nameSpecialTalent->SetText(talent.talentType == TalentType::ReRoll
                                       ? std::string("POW")
                                       : std::string(TalentTableData::TypeName(talent.talentType)));
    User& user = User::Instance();
    if (IsOwned(talent)) {
        isUnlock = true;
        if (imgLine)
            imgLine->SetSprite(imgOrage);
        Show(imgTick, true);
        if (imgButton)
            imgButton->SetSprite(sprButtonGray);
        // Despite its name, lockImage is shown on owned cells: the row template gives it the
        // OwnedShade sprite.
        Show(lockImage, true);
    } else {
        isUnlock = false;
        Show(lockImage, false);
        if (imgLine)
            imgLine->SetSprite(imgGreen);
        Show(imgTick, false);
        if (imgButton)
            imgButton->SetSprite(sprButtonBlue);
        const std::int32_t current = user.Item(ItemID::talentCurrent);
        if (isSpecialTalent && talent.indexTalent == user.Item(ItemID::talentCurrentSpecial)) {
            // The same rule as in InforPopup::CanUnlock: at level 2 the counter must have passed
            // 6.
            if (talent.level * 3 < current && imgButton)
                imgButton->SetSprite(sprButtonGold);
        } else if (!isSpecialTalent && talent.indexTalent == current) {
            if (imgLine)
                imgLine->SetSprite(imgYellow);
            if (imgButton)
                imgButton->SetSprite(sprButtonGold);
            // Called by name after a short delay, so the highlight comes on once the current round
            // of refreshes is over; shown at once, it could be switched off again by the next cell
            // of the row in OnUnlockTalent.
            if (parent)
                parent->Invoke("ShowHighlight", kHighlightDelay);
        }
    }
    if (tutTalent)
        tutTalent->SetActive(level == 1 && InTutorial());
}

void ItemTalent::OpenInforTalent() {
    if (InTutorial() && tutTalent)
        tutTalent->SetActive(false);
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
    if (PopupManager* popups = PopupManager::Instance()) {
        // The callback holds its own copy, so it does not depend on this cell.
        const Talent shown = talent;
        popups->OpenPopup<InforPopup>(PopupID::PopupInforTalent,
                                      [shown](InforPopup& popup) { popup.SetUp(shown); });
    }
}

void ItemTalent::OnUnlockTalent() {
    // Clears the old highlight first; SetUp then schedules a new one if this cell is next to buy.
    if (!isSpecialTalent && parent && parent->bg)
        parent->bg->SetActive(false);
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
    SetUp(talent, talent.level);
}
