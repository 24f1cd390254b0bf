#include "battle/hud/HealthIcon.h"

#include "profile/User.h"
#include "profile/records/SkinChar.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

void HealthIcon::OnEnable() {
    auto* image = GetComponent<engine::Image>();
    User& user = User::Instance();
    if (!image || !user.userData || !user.UserPlayerUsing())
        return;
    // A skin without its icon keeps the face the HUD was built with.
    if (const engine::Sprite* face =
            engine::SpriteLibrary::Get("IconBot/NewIcon/" + ToString(user.UserPlayerUsing()->skin)))
        image->SetSprite(face);
}
