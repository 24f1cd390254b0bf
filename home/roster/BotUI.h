#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class SkeletonGraphic;
}
struct UserBot;

// A crew figure in the garage. Figures standing on the car follow the picks and the equips.
class BotUI final : public engine::Behaviour {
public:
    std::shared_ptr<UserBot> userBot;
    int botIndex = 0;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    bool isIntoTheCar = false;

    void OnEnable() override;
    void OnDisable() override;

    void SetUp(std::shared_ptr<UserBot> hero, int index);
    void OnSelectSkin(UserBot* hero);
    void OnEquipSkin(UserBot* hero);
    // The skeleton of the hero's slot, re-initialised, wearing the hero's skin.
    void ChangeDataAsset(const UserBot& hero);
};
