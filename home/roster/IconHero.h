/*
 * Shows the icon of the hero equipped in one slot, redrawn at start and on each equip event.
 */
#pragma once

#include "profile/records/TypeBot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
struct UserBot;

// A slot button's icon: the slot's equipped hero.
class IconHero final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    TypeBot typeBot = TypeBot::Player;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The argument only fits the event's signature; the hero is read from the slot.
    void SetIcon(UserBot* hero = nullptr);
};
