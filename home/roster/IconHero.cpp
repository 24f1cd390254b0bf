#include "home/roster/IconHero.h"

#include "home/roster/HeroSlots.h"

#include "framework/GameEvent.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

// Subscribed on every enable rather than once: the event bus drops its listeners at every scene
// change, and the garage outlives scenes.
void IconHero::OnEnable() {
    GameEvent::OnEquipSkin.RemoveListener(this, &IconHero::SetIcon);
    GameEvent::OnEquipSkin.AddListener(this, &IconHero::SetIcon);
}

void IconHero::OnDisable() {
    GameEvent::OnEquipSkin.RemoveListener(this, &IconHero::SetIcon);
}

void IconHero::Start() {
    SetIcon();
}

void IconHero::SetIcon(UserBot*) {
    const auto hero = HeroSlots::Using(typeBot);
    if (hero && icon)
        icon->SetSprite(engine::SpriteLibrary::Get(HeroSlots::kIconFolder + ToString(hero->id)));
}
