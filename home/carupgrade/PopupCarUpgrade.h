/*
 * Declares the garage popup, whose widget references are filled from outside and whose state is
 * the one car it shows. OnShow loads that car, and the tab and upgrade methods work on it
 * afterwards.
 */
#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class Text;
class Transform;
struct Sprite;
} // namespace engine
class CarUI;
class GroupSkinUI;
struct UserCar;

// The garage: the car tab with its stats, skin progress and upgrade, and the heroes tab.
class PopupCarUpgrade final : public Vardo::Core::Popup {
public:
    static constexpr float kExpSeconds = 0.5f;
    // Added to the saved progress by each paid upgrade, so five upgrades fill a threshold of 500.
    static constexpr std::int32_t kExpPerUpgrade = 100;
    // The icon's name is appended directly, so the closing slash has to stay.
    static constexpr const char* kCarIconFolder = "Art/CarIcon/";

    engine::Ref<engine::Button> upgradeCarBtn;
    engine::Ref<engine::Button> carButton;
    engine::Ref<engine::Button> skinsButton;
    engine::Ref<engine::GameObject> maxCar;
    engine::Ref<engine::GameObject> groupStatsCar;
    engine::Ref<GroupSkinUI> groupSkin;
    engine::Ref<CarUI> carUI;
    // Empty until OnShow finds a car in the profile; Upgrade replaces it together with the
    // profile's car.
    std::shared_ptr<UserCar> userCar;
    engine::Ref<engine::ParticleSystem> particleSystemUpgrade;
    engine::Ref<engine::GameObject> groupExpCar;
    // [0] not selected, [1] selected.
    std::array<const engine::Sprite*, 2> selectBtn{};
    // The mark at index i shows while i is at or above the car's slot count.
    std::array<engine::Ref<engine::GameObject>, 3> plusObject;
    engine::Ref<engine::Text> goldNeed;
    engine::Ref<engine::Slider> sliderExpCar;
    engine::Ref<engine::Image> nextSkin;
    engine::Ref<engine::Image> currentSkin;
    engine::Ref<engine::GameObject> tutCarUpgrade;
    engine::Ref<engine::GameObject> tutTabHeroUp;
    engine::Ref<engine::GameObject> tutUpHeroUp;
    // Holds the first hero figure during the tutorial; parentOrigin takes it back afterwards.
    engine::Ref<engine::Transform> parentBotTut;
    engine::Ref<engine::Transform> parentOrigin;
    engine::Ref<engine::GameObject> tutSelectHero;

    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;

    void Upgrade();
    void OpenCarTab();
    void OpenSkinsTab();
    void SetPlus();

private:
    void ShowUpgradeButton();
    void ShowSkinIcons();
    void SetTabLook(bool carTab);
    void BindButtons(bool bind);
};
