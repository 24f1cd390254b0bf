#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class SkeletonGraphic;
} // namespace engine
class BotUI;
class GunSkinControl;
struct UserCar;

// The garage's car figure with its gun and its crew.
class CarUI final : public engine::Behaviour {
public:
    static constexpr const char* kPhase = "/phase_1";

    std::shared_ptr<UserCar> userCar;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<BotUI> player;
    engine::Ref<BotUI> bot1;
    engine::Ref<BotUI> bot2;
    engine::Ref<BotUI> bot3;
    engine::Ref<engine::GameObject> tutSelectBot1;
    engine::Ref<GunSkinControl> gunSkinControl;

    void OnEnable() override;
    void OnDisable() override;
    void SetUp();
    // The heroes tab: the crew instead of the gun.
    void SpawnBot();
    // The car tab: the gun instead of the crew.
    void HideBot();
};
