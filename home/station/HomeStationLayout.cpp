// The station scene of the home face, in world units around the car's stop: the depot hall
// behind the car, the lift under it, the floor of the lift's pit in front of it, and the four
// decorations that the station's levels build.
#include "home/station/HomeStation.h"
#include "home/station/ItemHomeStation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::GameObject;

engine::SpriteRenderer& Picture(const char* name, GameObject& parent, const char* sprite, engine::Vector3 at,
                                const char* layer, int order) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(at);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return *r;
}

struct Decor {
    const char* sprite;
    engine::Vector3 at;
    // Where its sparkle shows once it is built.
    engine::Vector3 sparkle;
};

// Built in this order, from level 2 on: the water tower, the signal mast, the crane, the flags.
constexpr Decor kDecor[] = {
    {"Art/Home/Station/DecorTower", {-11.f, 3.6f, 0.f}, {0.f, 3.2f, 0.f}},
    {"Art/Home/Station/DecorSignal", {8.2f, 1.9f, 0.f}, {0.f, 1.6f, 0.f}},
    {"Art/Home/Station/DecorCrane", {11.3f, 3.8f, 0.f}, {0.f, 3.4f, 0.f}},
    {"Art/Home/Station/DecorFlags", {0.f, 9.7f, 0.f}, {2.4f, 0.4f, 0.f}},
};

engine::TemplateRegistration stationTemplate("HomeStation", [](GameObject& root) {
    auto* station = root.AddComponent<HomeStation>();
    // Over the tiles' own scenery, under the car.
    Picture("Depot", root, "Art/Home/Station/Depot", {0.f, 4.6f, 0.f}, "BackGround", 5);
    for (const Decor& d : kDecor) {
        engine::SpriteRenderer& decor = Picture("Decor", root, d.sprite, d.at, "BackGround", 6);
        auto* item = decor.gameObject().AddComponent<ItemHomeStation>();
        engine::SpriteRenderer& fx =
            Picture("fxIcon", decor.gameObject(), "Art/Home/Station/Sparkle", d.sparkle, "BackGround", 7);
        fx.gameObject().SetActive(false);
        item->fxIcon = &fx.gameObject();
        decor.gameObject().SetActive(false);
        station->itemDecor.push_back(&decor.gameObject());
    }
    GameObject* lift = GameObject::Create("beNangXe", &root.transform());
    Picture("Plate", *lift, "Art/Home/Station/Lift", {0.f, -0.3f, 0.f}, "Default", -1);
    station->beNangXe = lift;
    station->nenNha = &Picture("nenNha", root, "Art/Home/Station/Floor", {0.f, -5.3f, 0.f}, "Character", 0);
});

} // namespace
