/*
 * Shows one talent with its price and carries out its purchase. SetUp copies the talent and fills
 * the widgets that the template at the end wires up. Unlock asks CanUnlock again, takes the
 * currency, moves the running counter and leaves the rest to Grant, which records the talent,
 * saves, redraws and raises GameEvent::OnUnlockTalent so that the tree's cells refresh. The
 * profile counters talentCurrent and talentCurrentSpecial hold the number of the next talent of
 * each kind, so they have to move before Grant runs.
 */
#include "home/talents/InforPopup.h"

#include "home/HomeColors.h"
#include "home/talents/ItemTalent.h"
#include "home/talents/TalentTableData.h"

#include "home/shop/PopupShop.h"

#include "profile/User.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupLayout.h"
#include "framework/popup/PopupManager.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace {

// Anchored offsets of the description block; a special talent's block sits 60 units higher than a
// normal one's.
constexpr engine::Vector2 kSpecialBg{0.f, -20.f};
constexpr engine::Vector2 kNormalBg{0.f, -80.f};

void Play(const char* sound) {
    if (AudioManager::instance)
        AudioManager::instance->Play(sound);
}

// The tutorial lasts while the tutTalent counter is 0 or less; Unlock ends it by setting the
// counter to 1 when a normal talent is bought.
bool InTutorial() {
    return User::Instance().Item(ItemID::tutTalent) <= 0;
}

} // namespace

// Both kinds must carry the number their counter has reached, so talents are bought strictly in
// order. A special talent also needs level * 3 to be below talentCurrent: at level 2 that is 6, so
// the counter must be at least 7. With three normal talents a row, numbered from 1, this means
// that talents 1 to 6 are already bought. A normal talent instead needs PlayingLevel to have
// reached its level.
bool InforPopup::CanUnlock(const Talent& value) {
    User& user = User::Instance();
    if (TalentTableData::IsSpecial(value.talentType))
        return value.indexTalent == user.Item(ItemID::talentCurrentSpecial) &&
               value.level * 3 < user.Item(ItemID::talentCurrent);
    return value.indexTalent == user.Item(ItemID::talentCurrent) &&
           user.Item(ItemID::PlayingLevel) >= value.level;
}

void InforPopup::OnEnable() {
    if (unlockBtn) {
        // Removing first keeps a single registration however often the popup is enabled; two would
        // run Unlock twice for one tap.
        unlockBtn->onClick.RemoveListener(this, &InforPopup::Unlock);
        unlockBtn->onClick.AddListener(this, &InforPopup::Unlock);
    }
}

void InforPopup::RefreshLook(ItemID currency) {
    if (btnUnlockGold)
        btnUnlockGold->SetSprite(User::Instance().Item(currency) >= talent.gold ? sprUnlockYellow
                                                                                : sprUnlockGreen);
}

// Fills the popup from a copy of the talent. Grant calls it again after a purchase: by then the
// counter has moved on, so CanUnlock is false, the unlock button disappears and the close button
// works again.
void InforPopup::SetUp(const Talent& value) {
    talent = value;
    const bool special = TalentTableData::IsSpecial(talent.talentType);
    if (nameTalent)
        nameTalent->SetText(std::string(TalentTableData::TypeName(talent.talentType)));
    RefreshLook(ItemID::Gold);
    if (unlockBtn)
        unlockBtn->gameObject().SetActive(CanUnlock(talent));
    // The index follows the order of priceSprites, gold first and ticket second; the size check
    // keeps a shorter list from being read past its end.
    if (iconPrice && priceSprites.size() >= 2)
        iconPrice->SetSprite(priceSprites[special ? 1 : 0]);
    if (bg)
        bg->SetAnchoredPosition(special ? kSpecialBg : kNormalBg);
    if (icon) {
        icon->SetSprite(ItemTalent::IconOf(talent.talentType));
        // The size has to be taken after the sprite is set, since it comes from that sprite.
        icon->SetNativeSize();
    }
    if (price)
        price->SetText(NumberUtils::ToKMB(talent.gold));
    if (desc) {
        if (special) {
            desc->SetText(talent.des);
            desc->SetFontSize(kSpecialDescSize);
        } else {
            // Only the amount is coloured, because the tag opens after the plus sign's place in
            // the text; Amount(0.5) ends the line with 0.5.
            desc->SetText(std::string(TalentTableData::TypeName(talent.talentType)) + " +<color=#00FFF5>" +
                          TalentTableData::Amount(talent.amountUp));
        }
    }
    // The first talent of the tutorial must be bought before the popup can close, but only while
    // it can be bought: otherwise the player would be shut in.
    const bool tutorial = talent.level == 1 && InTutorial() && CanUnlock(talent);
    if (tutInforTalent)
        tutInforTalent->SetActive(tutorial);
    if (close)
        close->SetInteractable(!tutorial);
}

void InforPopup::Unlock() {
    // A tap that comes after the talent was bought, during the close, buys nothing more.
    if (!CanUnlock(talent))
        return;
    RefreshLook(ItemID::Gold);
    RefreshLook(ItemID::ticket);
    User& user = User::Instance();
    // Special talents are paid for in tickets, although the price is still read from the field
    // named gold. The comparison is strict, so a balance equal to the price is enough and leaves
    // 0.
    if (TalentTableData::IsSpecial(talent.talentType)) {
        if (user.Item(ItemID::ticket) < talent.gold) {
            // Too few tickets: the warning is shown for a while and nothing in the profile
            // changes.
            StartCoroutine(ShowText());
            Play("levelUp");
            return;
        }
        user.Item(ItemID::ticket) -= talent.gold;
        user.Item(ItemID::talentCurrentSpecial) += 1;
    } else if (user.Item(ItemID::Gold) < talent.gold) {
        const bool tutorial = InTutorial();
        // In the tutorial a talent dearer than the balance is granted all the same, for whatever
        // gold there is: with a price of 100 and 60 gold, the balance becomes 0 and talentCurrent
        // rises by one. The counters are set before Grant, which saves them and redraws from them.
        if (tutorial) {
            user.Item(ItemID::tutTalent) = 1;
            user.Item(ItemID::Gold) = 0;
            user.Item(ItemID::talentCurrent) += 1;
            Grant();
        }
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopup<PopupShop>(PopupID::PopupShop, [](PopupShop& shop) { shop.ButtonGoldIAP(); });
        Play("levelUp");
        return;
    } else {
        // Ends the tutorial before Grant redraws the popup, as SetUp reads the same counter to
        // decide on the hand and the close button.
        if (InTutorial())
            user.Item(ItemID::tutTalent) = 1;
        user.Item(ItemID::Gold) -= talent.gold;
        user.Item(ItemID::talentCurrent) += 1;
    }
    Grant();
    user.Item(ItemID::UnlockTalentOnce) += 1;
    Play("levelUp");
}

// Finishes a purchase whose price and counters Unlock has already booked. The order matters: the
// talent must be in UserTalents before the save, so that it is stored, and before the event,
// because each listening ItemTalent looks there to learn whether it is owned.
void InforPopup::Grant() {
    User& user = User::Instance();
    // The profile gets its own copy, so later SetUp calls on this popup cannot alter the owned
    // record.
    user.UserTalents().push_back(std::make_shared<Talent>(talent));
    user.Save();
    SetUp(talent);
    GameEvent::OnUnlockTalent.Invoke();
    if (txtWarning)
        txtWarning->gameObject().SetActive(false);
    Close();
}

// Runs as a coroutine, so the popup stays responsive while the warning is up. The label is tested
// again after the wait because it may have gone in the meantime.
engine::Routine InforPopup::ShowText() {
    if (txtWarning)
        txtWarning->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(kWarningSeconds);
    if (txtWarning)
        txtWarning->gameObject().SetActive(false);
}

namespace {

using engine::RectTransform;

// Builds the popup's object tree in code and stores each widget in the member that SetUp, Unlock
// or ShowText uses later.
engine::TemplateRegistration inforTemplate("PopupInforTalent", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<InforPopup>();
    popup->popupID = PopupID::PopupInforTalent;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {820.f, 760.f});
    PopupLayout::Sprite(panel, "Art/Home/Talents/InfoPanel");
    RectTransform& name = PopupLayout::Placed("nameTalent", panel, {0.5f, 1.f}, {600.f, 100.f});
    name.SetAnchoredPosition({0.f, -55.f});
    popup->nameTalent = &PopupLayout::Label(name, 60);

    RectTransform& bg = PopupLayout::Placed("bg", panel, {0.5f, 0.5f}, {700.f, 400.f});
    popup->bg = &bg;
    RectTransform& icon = PopupLayout::Placed("icon", bg, {0.5f, 0.75f}, {96.f, 96.f});
    popup->icon = icon.gameObject().AddComponent<engine::Image>();
    // SetNativeSize in SetUp replaces the size given above, while this scale stays and enlarges
    // whichever icon is shown.
    icon.SetLocalScale({1.6f, 1.6f, 1.f});
    RectTransform& desc = PopupLayout::Placed("desc", bg, {0.5f, 0.35f}, {660.f, 140.f});
    popup->desc = &PopupLayout::Label(desc, 48);
    popup->desc->SetColor(HomeColors::slate);

    RectTransform& unlock = PopupLayout::Placed("unlockBtn", panel, {0.5f, 0.f}, {380.f, 130.f});
    unlock.SetAnchoredPosition({0.f, 110.f});
    popup->sprUnlockYellow = engine::SpriteLibrary::Get("Art/Home/Talents/ButtonUnlock");
    popup->sprUnlockGreen = engine::SpriteLibrary::Get("Art/Home/Talents/ButtonUnlockShort");
    popup->unlockBtn = &PopupLayout::MakeButton(unlock, "Art/Home/Talents/ButtonUnlock");
    // Fetched only after MakeButton has set up this object; RefreshLook swaps the sprite on this
    // image.
    popup->btnUnlockGold = unlock.gameObject().GetComponent<engine::Image>();
    RectTransform& priceIcon = PopupLayout::Placed("iconPrice", unlock, {0.f, 0.5f}, {76.f, 76.f});
    priceIcon.SetAnchoredPosition({90.f, 0.f});
    popup->iconPrice = priceIcon.gameObject().AddComponent<engine::Image>();
    // The icon lies on the button and must not catch the taps meant for it.
    popup->iconPrice->SetRaycastTarget(false);
    // The order is a contract with SetUp, which picks 0 for normal talents and 1 for special ones.
    popup->priceSprites = {SpriteManager::GetSprite(ItemID::Gold), SpriteManager::GetSprite(ItemID::ticket)};
    RectTransform& price = PopupLayout::Placed("price", unlock, {0.5f, 0.5f}, {200.f, 90.f});
    price.SetAnchoredPosition({40.f, 0.f});
    popup->price = &PopupLayout::Label(price, 52);

    RectTransform& warning = PopupLayout::Placed("txtWarning", panel, {0.5f, 0.f}, {700.f, 60.f});
    warning.SetAnchoredPosition({0.f, 220.f});
    popup->txtWarning = &PopupLayout::Label(warning, 38, "Not enough tickets!");
    popup->txtWarning->SetColor(HomeColors::rust);
    // Hidden until ShowText turns it on.
    warning.gameObject().SetActive(false);
    RectTransform& hint = PopupLayout::Placed("tutInforTalent", unlock, {1.f, 0.f}, {110.f, 110.f});
    PopupLayout::Sprite(hint, "UI/Tutorial/Hand").SetRaycastTarget(false);
    popup->tutInforTalent = &hint.gameObject();
    hint.gameObject().SetActive(false);

    RectTransform& closeRect = PopupLayout::Placed("close", panel, {1.f, 1.f}, {100.f, 100.f});
    closeRect.SetAnchoredPosition({-30.f, -30.f});
    popup->close = &PopupLayout::MakeButton(closeRect, "Art/Home/Talents/Close");
    // One button serves both members, so disabling close in SetUp also disables the button held as
    // btnClose.
    popup->btnClose = popup->close;
});

} // namespace
