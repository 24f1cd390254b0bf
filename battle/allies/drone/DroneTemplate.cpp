// The drone "drone_1": its figure, spinning rotors and muzzle.
#include "battle/allies/drone/DroneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Hangs the new part under the given parent and returns it, so the figure can carry the rotors and
// each rotor can go straight to Spin.
GameObject& Part(const char* name, engine::Transform& parent, const char* sprite, Vector3 at, int order) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* look = go->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(engine::SpriteLibrary::Get(sprite));
    look->SetSortingLayerName("Foreground");
    look->SetSortingOrder(order);
    return *go;
}

void Spin(GameObject& rotor) {
    auto* animator = rotor.AddComponent<engine::Animator>();
    // The two vectors differ in x alone, 1 against 0.2: the flat sprite is narrowed and widened,
    // not rotated.
    animator->AddState({"spin", 0.12f, true, Vector3(1.f, 1.f, 1.f), Vector3(0.2f, 1.f, 1.f), {}, {}});
    animator->Play("spin");
}

// This namespace-scope object registers the builder when the program's statics are initialised, so
// nothing has to call it by hand.
engine::TemplateRegistration droneTemplate("drone_1", [](GameObject& root) {
    auto* drone = root.AddComponent<DroneController>();
    drone->id = ItemID::drone_1;
    GameObject& figure = Part("Figure", root.transform(), "Art/Allies/drone_body", {0.f, 0.f, 0.f}, 12);
    Spin(Part("RotorBack", figure.transform(), "Art/Allies/drone_rotor", {-0.8f, 0.45f, 0.f}, 13));
    Spin(Part("RotorFront", figure.transform(), "Art/Allies/drone_rotor", {0.8f, 0.45f, 0.f}, 13));
    // A bare child with no renderer; placed under the figure, it keeps its offset at the nose as
    // the figure moves.
    GameObject* muzzle = GameObject::Create("posBullet", &figure.transform());
    muzzle->transform().SetLocalPosition({1.15f, -0.26f, 0.f});
    drone->posBullet = &muzzle->transform();
});

} // namespace
