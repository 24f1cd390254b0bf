/*
 * Raises a hero one stage at a time, up to stage 2, for gold and material or for a number of
 * watched ads. SetUp shows a hero and its prices, and DotPhaCharacter and DotPhaBangAds start the
 * two ways of paying. Both end in ApplyToList, which carries the result to the hero's entries in
 * the HeroSlots list, raises the skin event and calls SetUp again for the new state. The ad result
 * may arrive when the panel is gone, so that path is static and works through a Ref.
 */
#include "home/evolve/EvolvePopup.h"

#include "home/evolve/EvolveGroupChar.h"
#include "home/roster/HeroSlots.h"
#include "home/shop/PopupShop.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/utils/NumberUtils.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

void Play(const char* sound) {
    if (AudioManager::instance)
        AudioManager::instance->Play(sound);
}

// A GameObject is switched directly, while a component has to go through the object that owns it.
// An empty reference is skipped.
template <class T> void Show(const engine::Ref<T>& target, bool shown) {
    if (!target)
        return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        target->SetActive(shown);
    else
        target->gameObject().SetActive(shown);
}

} // namespace

void EvolvePopup::OnEnable() {
    BindButtons(true);
}

void EvolvePopup::OnDisable() {
    BindButtons(false);
}

void EvolvePopup::BindButtons(bool bind) {
    using Handler = void (EvolvePopup::*)();
    const std::vector<std::pair<engine::Button*, Handler>> bindings{
        {evolveByGoldBtn.get(), &EvolvePopup::DotPhaCharacter},
        {evolveByAdsBtn.get(), &EvolvePopup::DotPhaBangAds},
        {btnClose.get(), &EvolvePopup::Close},
    };
    for (const auto& [button, handler] : bindings) {
        if (!button)
            continue;
        // The handler is removed first so that repeated enables never leave two, which would
        // charge twice for one tap.
        button->onClick.RemoveListener(this, handler);
        if (bind)
            button->onClick.AddListener(this, handler);
    }
}

void EvolvePopup::SetUp(std::shared_ptr<UserBot> hero) {
    gameObject().SetActive(true);
    userBot = std::move(hero);
    if (!userBot)
        return;
    const UserBot& h = *userBot;
    // Stage 2 is the last one: there is no next stage to preview or pay for, so the finished card
    // replaces the pair and the prices are left alone.
    if (h.mucDotPha == 2) {
        Show(groupCurrentChar, false);
        Show(groupNewChar, false);
        Show(groupCharMax, true);
        if (groupCharMax)
            groupCharMax->SetUp(userBot);
        Show(evolveByGoldBtn, false);
        Show(evolveByAdsBtn, false);
        Show(maxBtn, true);
        Show(arrow, false);
        Show(sliderPrice, false);
        return;
    }
    Show(arrow, true);
    Show(groupCharMax, false);
    Show(groupCurrentChar, true);
    Show(groupNewChar, true);
    if (groupCurrentChar)
        groupCurrentChar->SetUp(userBot);
    if (groupNewChar)
        groupNewChar->SetUp(userBot);
    Show(evolveByGoldBtn, true);
    Show(evolveByAdsBtn, true);
    Show(maxBtn, false);
    Show(sliderPrice, true);
    const std::int32_t owned = User::Instance().Item(ItemID::itemDotPha);
    // The cost grows with the stage: a base of 10 asks for 10 at stage 0 and 20 at stage 1.
    // DotPhaCharacter works out its charge with the same formula, and the two have to stay in
    // step.
    const std::int32_t needed = h.itemCanDeDotPha * (h.mucDotPha + 1);
    if (itemDotPhaSlider) {
        itemDotPhaSlider->SetMaxValue(static_cast<float>(needed));
        itemDotPhaSlider->SetValue(static_cast<float>(owned));
    }
    if (itemDotPha)
        itemDotPha->SetText(std::to_string(owned) + "/" + std::to_string(needed));
    if (priceGold)
        priceGold->SetText(NumberUtils::ToKMB(h.goldDotPha * (h.mucDotPha + 1)));
    if (amountAds)
        amountAds->SetText(std::to_string(h.adsDotPhaDaxem) + "/" + std::to_string(h.adsDotPha));
    if (sliderAds) {
        sliderAds->SetMaxValue(static_cast<float>(h.adsDotPha));
        sliderAds->SetValue(static_cast<float>(h.adsDotPhaDaxem));
    }
}

void EvolvePopup::DotPhaCharacter() {
    // A copy of the pointer, because ApplyToList calls SetUp, which reassigns userBot while the
    // hero is still in use.
    const std::shared_ptr<UserBot> hero = userBot;
    if (!hero || hero->mucDotPha >= 2)
        return;
    User& user = User::Instance();
    const std::int32_t gold = hero->goldDotPha * (hero->mucDotPha + 1);
    const std::int32_t material = hero->itemCanDeDotPha * (hero->mucDotPha + 1);
    // Gold and material are both checked before either is taken, so a refusal costs nothing.
    if (user.Item(ItemID::Gold) < gold) {
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopup<PopupShop>(PopupID::PopupShop, [](PopupShop& shop) { shop.ButtonGoldIAP(); });
        return;
    }
    if (user.Item(ItemID::itemDotPha) < material) {
        if (engine::Image* icon = iconEvolve.get()) {
            // Stops a flash left from an earlier tap, so two of them don't set the colour at once.
            engine::Tween::KillTarget(*icon);
            icon->SetColor(engine::Color::red());
            // Flashes red twice: each fade back to white takes half a second, with the callback
            // turning the icon red again in between, about one second in all.
            engine::Sequence()
                .Append(engine::Tween::ToColor(*icon, engine::Color::white(), kFlashSeconds))
                .AppendCallback([ref = engine::Ref<engine::Image>(icon)] {
                    if (engine::Image* image = ref.get())
                        image->SetColor(engine::Color::red());
                })
                .Append(engine::Tween::ToColor(*icon, engine::Color::white(), kFlashSeconds));
        }
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopup(PopupID::PopupNotEnoughItem);
        return;
    }
    user.Item(ItemID::itemDotPha) -= material;
    user.Item(ItemID::Gold) -= gold;
    // Only the stage and star rise here; the damage and crit bonuses are added in ApplyToList.
    hero->mucDotPha += 1;
    hero->star += 1;
    ApplyToList(*hero, true, engine::Ref<EvolvePopup>(this));
    Play("levelUp");
    user.Save();
}

void EvolvePopup::DotPhaBangAds() {
    const std::shared_ptr<UserBot> hero = userBot;
    if (!hero || hero->mucDotPha >= 2)
        return;
    if (BuyManager* buy = BuyManager::Instance())
        buy->Buy(
            {ItemValueFloat{ItemID::Ads, 1.f}}, nullptr,
            [panel = engine::Ref<EvolvePopup>(this), hero](bool success) {
                OnAdWatched(panel, hero, success);
            },
            AdLocation::Spin);
}

void EvolvePopup::OnAdWatched(engine::Ref<EvolvePopup> panel, std::shared_ptr<UserBot> hero, bool success) {
    if (!success || !hero)
        return;
    hero->adsDotPhaDaxem += 1;
    // With 3 ads needed, the first two only move the counter; the third resets it to 0 and raises
    // the stage.
    if (hero->adsDotPhaDaxem < hero->adsDotPha) {
        ApplyToList(*hero, false, panel);
        Play("levelUp");
    } else {
        hero->adsDotPhaDaxem = 0;
        hero->mucDotPha += 1;
        hero->star += 1;
        ApplyToList(*hero, true, panel);
        Play("levelUp2");
    }
    // Watched ads and the stage they pay for are kept at once, not left to some later save.
    User::Instance().Save();
}

// Expects the new stage, star and ad count to be set on the hero already, and must run with staged
// true once per raise, since each such call adds the bonus again.
void EvolvePopup::ApplyToList(const UserBot& hero, bool staged, engine::Ref<EvolvePopup> panel) {
    auto* list = HeroSlots::List(hero.type);
    if (!list)
        return;
    // Copied by value: `hero` may be one of the entries changed below.
    const ItemID id = hero.id;
    const std::int32_t stage = hero.mucDotPha;
    const std::int32_t star = hero.star;
    const std::int32_t ads = hero.adsDotPhaDaxem;
    // Iterates over a copy, so a listener that changes the list can't upset the loop, and the
    // shared pointers keep the entries alive.
    const std::vector<std::shared_ptr<UserBot>> heroes = *list;
    for (const auto& entry : heroes) {
        if (!entry || entry->id != id)
            continue;
        entry->adsDotPhaDaxem = ads;
        if (staged) {
            entry->mucDotPha = stage;
            entry->star = star;
            // The bonus is the one for the stage just reached: damage of 100 with a first bonus of
            // 25 becomes 125 at stage 1, and the second bonus is added on top of that later.
            if (stage == 1) {
                entry->damage += entry->damageDotPha1;
                entry->crit += entry->critDotPha1;
            } else if (stage == 2) {
                entry->damage += entry->damageDotPha2;
                entry->crit += entry->critDotPha2;
            }
        }
        GameEvent::OnSelectSkin.Invoke(entry.get());
        if (EvolvePopup* self = panel.get())
            self->SetUp(entry);
    }
}

void EvolvePopup::Close() {
    gameObject().SetActive(false);
}
