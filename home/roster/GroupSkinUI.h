#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
struct Sprite;
} // namespace engine
class EvolvePopup;
class NewSkinUnlockPop;
class PopupCarUpgrade;
struct UserBot;

// The garage's heroes tab: the four crew slots, the picked slot's heroes as cells, and the picked
// hero's detail with unlock, level-up and evolve.
class GroupSkinUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> groupSkin;
    std::array<engine::Ref<engine::Button>, 4> slotButtons;
    engine::Ref<engine::Button> unlockSkin;
    engine::Ref<engine::Button> equipBtn;
    engine::Ref<engine::Button> equipedBtn;
    std::array<engine::Ref<engine::GameObject>, 4> focus;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> goldNeedToUp;
    engine::Ref<engine::Button> levelUp;
    engine::Ref<engine::Button> lockButtonLvUp;
    engine::Ref<engine::Text> nameHero;
    engine::Ref<EvolvePopup> evolvePopup;
    engine::Ref<PopupCarUpgrade> popupCar;
    engine::Ref<engine::Text> goldNeedTut;
    engine::Ref<engine::Image> iconPrice;
    // [0] gold, [1] ad.
    std::array<const engine::Sprite*, 2> spriteIcon{};
    engine::Ref<engine::Text> evolvePrice;
    engine::Ref<NewSkinUnlockPop> unlockPop;
    std::shared_ptr<UserBot> userBotSelected;

    void OnEnable() override;
    void OnDisable() override;

    void Open();
    void Close();

    void PlayerBtn() { ShowSlot(0); }
    void Bot1Btn() { ShowSlot(1); }
    void Bot2Btn() { ShowSlot(2); }
    void Bot3Btn() { ShowSlot(3); }

    void OnSelectSkin(UserBot* hero);
    // The equip button: puts the picked hero in its slot.
    void OnEquipSkin();
    void Equip(UserBot* hero);
    void LevelUpCharacter();
    void UnlockSkin();
    // Opens the evolve panel on the picked hero.
    void DotPhaCharacter();

private:
    void ShowSlot(int slot);
    void UnlockStep(const std::shared_ptr<UserBot>& hero);
    void ShowUnlockNotice(const std::shared_ptr<UserBot>& hero);
    static void OnAdWatched(engine::Ref<GroupSkinUI> tab, std::shared_ptr<UserBot> hero, bool success);
    void BindButtons(bool bind);
};
