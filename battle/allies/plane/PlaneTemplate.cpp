// The airstrike plane "plane1": the plane's art and its drop point under the belly.
#include "battle/allies/plane/PlaneControler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The sprite sits on the root itself, so when PlaneControler flips the root's x scale the art is
// mirrored and the drop point's 0.1 offset changes sides with it.
engine::TemplateRegistration planeTemplate("plane1", [](engine::GameObject& root) {
    auto* look = root.AddComponent<engine::SpriteRenderer>();
    look->SetSprite(engine::SpriteLibrary::Get("Art/Allies/plane"));
    look->SetSortingLayerName("Foreground");
    look->SetSortingOrder(10);
    engine::GameObject* target = engine::GameObject::Create("Target", &root.transform());
    target->transform().SetLocalPosition({0.1f, -0.7f, 0.f});
    auto* plane = root.AddComponent<PlaneControler>();
    plane->id = ItemID::plane1;
    // Being a child, the drop point travels with the plane between bombs.
    plane->Target = &target->transform();
});

} // namespace
