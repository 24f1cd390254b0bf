#pragma once

#include "home/heroes/HeroSelect.h"
#include "home/heroes/SkinManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

// One slot button of the heroes popup, with the slot's current skin as its icon.
class ButtonSelectHero final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> imageSelect;
    engine::Ref<engine::Button> selectBtn;
    HeroSelect heroSelect = HeroSelect::Player;
    engine::Ref<engine::Image> iconHero;
    SkinData currentSkin;

    void OnEnable() override;
    void OnDisable() override;
    void SetUp();
    void SetIconHero(const std::string& = {});
    void SelectHeroBtn();
    void OnSelectHero(HeroSelect slot);
};
