/*
 * Turns taps in the roster into changes of the profile's heroes and announces them as events. A
 * slot button rebuilds the cells and selects the equipped one; the OnSelectSkin this raises comes
 * back here, fills the detail and, for an unlocked hero, equips it. Level-up and unlock work on
 * userBotSelected and raise the same event, so the detail is redrawn along the same path as after
 * a tap.
 */
#include "home/roster/GroupSkinUI.h"

#include "home/HomePanelController.h"
#include "home/StatText.h"
#include "home/carupgrade/CarUI.h"
#include "home/carupgrade/PopupCarUpgrade.h"
#include "home/evolve/EvolvePopup.h"
#include "home/roster/BotUI.h"
#include "home/roster/HeroSlots.h"
#include "home/roster/ItemSkin.h"
#include "home/roster/NewSkinUnlockPop.h"
#include "home/shop/PopupShop.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"
#include "framework/popup/PopupManager.h"
#include "framework/utils/NumberUtils.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

void Play(const char* sound) {
    if (AudioManager::instance)
        AudioManager::instance->Play(sound);
}

// Empty references are skipped by these helpers, so callers need no checks of their own.
void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button)
        button->gameObject().SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

} // namespace

void GroupSkinUI::OnEnable() {
    GameEvent::OnSelectSkin.RemoveListener(this, &GroupSkinUI::OnSelectSkin);
    GameEvent::OnSelectSkin.AddListener(this, &GroupSkinUI::OnSelectSkin);
    BindButtons(true);
    // Comes after the subscription, because building the slot selects its equipped hero and the
    // detail is filled only by hearing that event.
    PlayerBtn();
}

void GroupSkinUI::OnDisable() {
    GameEvent::OnSelectSkin.RemoveListener(this, &GroupSkinUI::OnSelectSkin);
    BindButtons(false);
}

// One table serves both directions, so a button added here is also released on disable. The
// handler is removed first in either case, which keeps repeated binding from firing it twice per
// click.
void GroupSkinUI::BindButtons(bool bind) {
    using Handler = void (GroupSkinUI::*)();
    const std::vector<std::pair<engine::Button*, Handler>> bindings{
        {slotButtons[0].get(), &GroupSkinUI::PlayerBtn},
        {slotButtons[1].get(), &GroupSkinUI::Bot1Btn},
        {slotButtons[2].get(), &GroupSkinUI::Bot2Btn},
        {slotButtons[3].get(), &GroupSkinUI::Bot3Btn},
        {unlockSkin.get(), &GroupSkinUI::UnlockSkin},
        {equipBtn.get(), &GroupSkinUI::OnEquipSkin},
        {levelUp.get(), &GroupSkinUI::LevelUpCharacter},
        {lockButtonLvUp.get(), &GroupSkinUI::DotPhaCharacter},
    };
    for (const auto& [button, handler] : bindings) {
        if (!button)
            continue;
        button->onClick.RemoveListener(this, handler);
        if (bind)
            button->onClick.AddListener(this, handler);
    }
}

void GroupSkinUI::Open() {
    gameObject().SetActive(true);
}

void GroupSkinUI::Close() {
    gameObject().SetActive(false);
    for (const auto& highlight : focus)
        Show(highlight, false);
}

// The slot number is both the index into focus and the TypeBot value. It is not range-checked, so
// callers must pass 0 to 3.
void GroupSkinUI::ShowSlot(int slot) {
    for (const auto& highlight : focus)
        Show(highlight, false);
    Show(focus[static_cast<size_t>(slot)], true);
    if (engine::Transform* parent = groupSkin.get()) {
        // Copied: destroying reorders the children.
        const std::vector<engine::Transform*> cells = parent->children();
        for (engine::Transform* cell : cells)
            engine::Destroy(&cell->gameObject());
    }
    // The list is null until the profile has its data; the slot then stays empty.
    if (auto* list = HeroSlots::List(static_cast<TypeBot>(slot))) {
        // Copied: a pick below may equip, which never reshapes the list, but keeps the loop honest.
        const std::vector<std::shared_ptr<UserBot>> heroes = *list;
        for (const auto& hero : heroes) {
            if (!hero)
                continue;
            auto* cell = dynamic_cast<ItemSkin*>(Talven::GameCore::ContentPoolable::Emit(ItemID::itemSkin));
            // Every hero asks for the same content id, so one failure ends the loop instead of
            // being repeated for each hero.
            if (!cell)
                break;
            // Named by hero, so a scripted tap can reach one cell.
            cell->gameObject().setName(ToString(hero->id));
            cell->transform().SetParent(groupSkin.get(), false);
            cell->transform().SetLocalScale({1.f, 1.f, 1.f});
            cell->SetUp(hero);
            // Select raises OnSelectSkin, which leads to Equip when the hero is unlocked. Merely
            // opening a slot thus equips its current hero again and saves the profile.
            if (hero->isUsing)
                cell->Select();
        }
    }
    PopupCarUpgrade* car = popupCar.get();
    // The tutorial's step for the first bot: its figure goes back under parentOrigin and the hint
    // moves from choosing the hero to levelling it up. LevelUpCharacter sets the counter to 2,
    // after which this block no longer runs.
    if (slot == 1 && car && User::Instance().Item(ItemID::TutUpgradeCar) <= 1) {
        if (CarUI* carUI = car->carUI.get())
            if (BotUI* bot1 = carUI->bot1.get()) {
                bot1->transform().SetParent(car->parentOrigin.get(), false);
                Show(carUI->tutSelectBot1, false);
            }
        Show(car->tutSelectHero, false);
        Show(car->tutUpHeroUp, true);
    }
}

void GroupSkinUI::OnSelectSkin(UserBot* hero) {
    // The event passes a bare address. Find exchanges it for the profile's shared entry, so the
    // detail holds the hero alive and a hero outside the lists is ignored.
    std::shared_ptr<UserBot> entry = HeroSlots::Find(hero);
    if (!entry)
        return;
    userBotSelected = entry;
    SetText(nameHero, entry->name);
    SetText(price, NumberUtils::ToKMB(static_cast<std::int32_t>(entry->price)));
    SetText(goldNeedToUp, NumberUtils::ToKMB(entry->goldNeedToUp));
    SetText(goldNeedTut, NumberUtils::ToKMB(entry->goldNeedToUp));
    // A locked hero offers only the unlock button, and the early return keeps a pick from
    // equipping it.
    if (!entry->isUnlock) {
        Show(equipedBtn, false);
        Show(equipBtn, false);
        Show(levelUp, false);
        Show(lockButtonLvUp, false);
        Show(unlockSkin, true);
        const bool gold = entry->priceType == PriceType::Coin;
        if (iconPrice)
            iconPrice->SetSprite(spriteIcon[gold ? 0 : 1]);
        // Replaces the price written above with progress: with 1 ad watched, the text starts with
        // "1/" and ends with the price.
        if (!gold)
            SetText(price, std::to_string(entry->adsUnlock) + "/" + StatText::Default(entry->price));
        return;
    }
    Show(unlockSkin, false);
    Show(equipBtn, false);
    Show(equipedBtn, false);
    Show(levelUp, !HeroSlots::AtCap(*entry));
    // Evolving is offered at stages 0 and 1 only, and its cost grows with the stage. With
    // itemCanDeDotPha at 10 it is 10 * (0 + 1) = 10, then 10 * (1 + 1) = 20, so 7 items held at
    // stage 1 read "7/20".
    const bool canEvolve = entry->mucDotPha == 0 || entry->mucDotPha == 1;
    Show(lockButtonLvUp, canEvolve);
    if (canEvolve)
        SetText(evolvePrice, std::to_string(User::Instance().Item(ItemID::itemDotPha)) + "/" +
                                 std::to_string(entry->itemCanDeDotPha * (entry->mucDotPha + 1)));
    // Picking an unlocked hero equips it without a further tap. Equip raises OnEquipSkin and not
    // OnSelectSkin, so this handler does not call itself again.
    Equip(entry.get());
}

void GroupSkinUI::OnEquipSkin() {
    Equip(userBotSelected.get());
}

// Makes the hero the only one in its list with isUsing set, then saves. The match is by id, so a
// pointer to another object with the same id also works. An id that is not in the list changes
// nothing and saves nothing.
void GroupSkinUI::Equip(UserBot* hero) {
    if (!hero)
        return;
    auto* list = HeroSlots::List(hero->type);
    if (!list)
        return;
    // Copied out so that the loop does not read hero after listeners have run.
    const ItemID id = hero->id;
    const TypeBot type = hero->type;
    bool changed = false;
    // This walks the live list, so OnEquipSkin listeners must not add or remove heroes.
    for (const auto& entry : *list) {
        if (!entry || entry->id != id)
            continue;
        // Every flag is cleared before one is set, and the slot is updated before the event,
        // because listeners such as BotUI and IconHero ask HeroSlots for the equipped hero when
        // they hear it.
        for (const auto& other : *list)
            if (other)
                other->isUsing = false;
        entry->isUsing = true;
        HeroSlots::SetUsing(type, entry);
        changed = true;
        GameEvent::OnEquipSkin.Invoke(entry.get());
    }
    // The choice is a change of the profile's records like any other, so it is kept at once.
    if (changed)
        User::Instance().Save();
}

void GroupSkinUI::LevelUpCharacter() {
    // Held locally, since the OnSelectSkin raised below assigns userBotSelected again.
    const std::shared_ptr<UserBot> hero = userBotSelected;
    if (!hero)
        return;
    User& user = User::Instance();
    PopupManager* popups = PopupManager::Instance();
    // Gold equal to the cost is enough; only a shortfall leads to the shop's gold page.
    if (user.Item(ItemID::Gold) < hero->goldNeedToUp) {
        if (popups)
            popups->OpenPopup<PopupShop>(PopupID::PopupShop, [](PopupShop& shop) { shop.ButtonGoldIAP(); });
        return;
    }
    // Placed after the gold check, so a level-up that could not be paid leaves the tutorial where
    // it was.
    if (user.Item(ItemID::TutUpgradeCar) <= 1) {
        if (PopupCarUpgrade* car = popupCar.get())
            Show(car->tutUpHeroUp, false);
        user.Item(ItemID::TutUpgradeCar) = 2;
        if (GameScene* scene = GameScene::main())
            if (HomePanelController* home = scene->homePanel.get())
                Show(home->tutUpgradeCar, false);
    }
    // Paid before the loop raises the cost: a hero at 450 takes 450 now and asks for 600 next
    // time.
    user.Item(ItemID::Gold) -= hero->goldNeedToUp;
    hero->level += 1;
    if (auto* list = HeroSlots::List(hero->type)) {
        const std::vector<std::shared_ptr<UserBot>> heroes = *list;
        for (const auto& entry : heroes) {
            if (!entry || entry->id != hero->id)
                continue;
            // userBotSelected comes from the same list, so entry is normally the very object
            // raised above. Assigning the level, where adding would count it twice, keeps the gain
            // at one. The other stats are added only here: damage 20 and crit 5 become 23 and 5.5.
            entry->level = hero->level;
            entry->damage += 3.f;
            entry->crit += 0.5f;
            entry->goldNeedToUp += 150;
            GameEvent::OnLevelUpChar.Invoke(entry.get());
            // Brings the new cost and the level cap back into the detail through OnSelectSkin.
            GameEvent::OnSelectSkin.Invoke(entry.get());
        }
    }
    Play("levelUp");
    user.Save();
}

// A coin hero is unlocked at once, while an ad hero needs one tap for each ad until the count
// reaches the price.
void GroupSkinUI::UnlockSkin() {
    const std::shared_ptr<UserBot> hero = userBotSelected;
    if (!hero)
        return;
    User& user = User::Instance();
    if (hero->priceType == PriceType::Coin) {
        // Only checks the gold; UnlockStep takes it.
        if (hero->price > static_cast<float>(user.Item(ItemID::Gold))) {
            if (PopupManager* popups = PopupManager::Instance())
                popups->OpenPopup(PopupID::PopupShop);
            return;
        }
        UnlockStep(hero);
        ShowUnlockNotice(hero);
        Play("levelUp");
        return;
    }
    // Once enough ads are counted, no further one is requested.
    if (!(hero->price > static_cast<float>(hero->adsUnlock)))
        return;
    if (BuyManager* buy = BuyManager::Instance())
        buy->Buy(
            {ItemValueFloat{ItemID::Ads, 1.f}}, nullptr,
            [tab = engine::Ref<GroupSkinUI>(this), hero](bool success) { OnAdWatched(tab, hero, success); },
            AdLocation::UnlockHero);
}

// Static, with the tab passed as a Ref, so a watched ad is counted and saved even if the tab is
// gone by then. The shared pointer keeps the hero alive while the ad runs.
void GroupSkinUI::OnAdWatched(engine::Ref<GroupSkinUI> tab, std::shared_ptr<UserBot> hero, bool success) {
    if (!success || !hero)
        return;
    hero->adsUnlock += 1;
    if (auto* list = HeroSlots::List(hero->type)) {
        const std::vector<std::shared_ptr<UserBot>> heroes = *list;
        for (const auto& entry : heroes) {
            if (!entry || entry->id != hero->id)
                continue;
            entry->adsUnlock = hero->adsUnlock;
            User::Instance().Save();
            // The hero is still locked here, so the handler takes its locked branch and only
            // refreshes the progress text.
            GameEvent::OnSelectSkin.Invoke(entry.get());
        }
    }
    engine::Debug::LogError(std::to_string(hero->adsUnlock) + "---------" + StatText::Default(hero->price));
    // At a price of 3, the first and second ads stop here and the third goes on to the unlock.
    if (hero->price > static_cast<float>(hero->adsUnlock))
        return;
    if (GroupSkinUI* self = tab.get()) {
        self->UnlockStep(hero);
        self->ShowUnlockNotice(hero);
    }
    Play("levelUp");
}

// Unlocks and equips the hero in one go. Gold is taken inside the match, so a hero missing from
// the list costs nothing; the caller must already have checked that there is enough.
void GroupSkinUI::UnlockStep(const std::shared_ptr<UserBot>& hero) {
    auto* list = HeroSlots::List(hero->type);
    if (!list)
        return;
    User& user = User::Instance();
    const std::vector<std::shared_ptr<UserBot>> heroes = *list;
    for (const auto& entry : heroes) {
        if (!entry || entry->id != hero->id)
            continue;
        for (const auto& other : heroes)
            if (other)
                other->isUsing = false;
        // The flags and the slot are set before the events, so the OnSelectSkin handler sees an
        // unlocked hero and shows its level-up detail.
        entry->isUnlock = true;
        entry->isUsing = true;
        HeroSlots::SetUsing(entry->type, entry);
        if (hero->priceType == PriceType::Coin)
            user.Item(ItemID::Gold) -= static_cast<std::int32_t>(hero->price);
        user.Save();
        GameEvent::OnSelectSkin.Invoke(entry.get());
        // The handler above may already have raised this event through Equip, so listeners must
        // cope with hearing it twice for one unlock.
        GameEvent::OnEquipSkin.Invoke(entry.get());
    }
}

void GroupSkinUI::ShowUnlockNotice(const std::shared_ptr<UserBot>& hero) {
    if (NewSkinUnlockPop* notice = unlockPop.get()) {
        notice->gameObject().SetActive(true);
        notice->SetUp(hero, false);
    }
}

void GroupSkinUI::DotPhaCharacter() {
    if (!userBotSelected)
        return;
    if (EvolvePopup* panel = evolvePopup.get())
        panel->SetUp(userBotSelected);
    Play("BtnClick");
}
