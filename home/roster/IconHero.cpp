#include "home/roster/IconHero.h"

#include "home/roster/HeroSlots.h"

#include "framework/GameEvent.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

void IconHero::Start() {
    GameEvent::OnEquipSkin.RemoveListener(this, &IconHero::SetIcon);
    GameEvent::OnEquipSkin.AddListener(this, &IconHero::SetIcon);
    SetIcon();
}

void IconHero::OnDestroy() {
    GameEvent::OnEquipSkin.RemoveListener(this, &IconHero::SetIcon);
}

void IconHero::SetIcon(UserBot*) {
    const auto hero = HeroSlots::Using(typeBot);
    if (hero && icon)
        icon->SetSprite(engine::SpriteLibrary::Get(HeroSlots::kIconFolder + ToString(hero->id)));
}
