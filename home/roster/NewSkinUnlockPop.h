#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine
struct UserBot;

// The garage's new-hero notice; with the slot flag it also announces a newly opened bot slot.
class NewSkinUnlockPop final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> slotUp;
    engine::Ref<engine::Button> btnClose;
    std::shared_ptr<UserBot> userBot;

    void OnEnable() override;
    void OnDisable() override;
    void SetUp(std::shared_ptr<UserBot> hero, bool isSlot);
    void Close();
};
