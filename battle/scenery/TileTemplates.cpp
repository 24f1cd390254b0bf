// The map tiles of the streamed road: plain tiles, the gas station of the home face and the rest
// stop. A tile is 20 local units long (40 at the director's scale) and ends at its EndPoint.
#include "battle/scenery/BackGroundItem.h"
#include "battle/scenery/TramDungControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::GameObject;

constexpr float kTileLength = 20.f;

GameObject* Picture(const char* name, GameObject& parent, const char* sprite, engine::Vector3 at, float scale,
                    int order) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale({scale, scale, 1.f});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get(sprite));
    r->SetSortingLayerName("BackGround");
    r->SetSortingOrder(order);
    return go;
}

void Tile(GameObject& root, ItemID id, const char* building, const char* ground = "Art/Scenery/ground") {
    auto* tile = root.AddComponent<BackGroundItem>();
    tile->id = id;
    tile->_movingNearSpeed = 0.5f;
    tile->_movingMidSpeed = 0.25f;
    tile->_movingFarSpeed = 0.1f;
    // The car drives toward -x: the next tile starts at this one's left end.
    GameObject* end = GameObject::Create("EndPoint", &root.transform());
    end->transform().SetLocalPosition({-kTileLength, 0.f, 0.f});
    tile->EndPoint = &end->transform();
    Picture("Ground", root, ground, {-kTileLength / 2.f, -2.65f, 0.f}, 1.f, 0);
    // The rail the car runs on, at the car's height (world y -4).
    Picture("Rail", root, "Art/Car/rail", {-kTileLength / 4.f, -2.02f, 0.f}, 0.5f, 2);
    Picture("Rail", root, "Art/Car/rail", {-kTileLength * 3.f / 4.f, -2.02f, 0.f}, 0.5f, 2);
    if (building)
        Picture("Building", root, building, {-kTileLength / 2.f, 1.6f, 0.f}, 1.f, 1);
}

engine::TemplateRegistration tile1("map_1_1", [](GameObject& r) { Tile(r, ItemID::map_1_1, nullptr); });
engine::TemplateRegistration tile2("map_1_2", [](GameObject& r) { Tile(r, ItemID::map_1_2, nullptr); });
engine::TemplateRegistration tile3("map_1_3", [](GameObject& r) { Tile(r, ItemID::map_1_3, nullptr); });
engine::TemplateRegistration tile4("map_1_4", [](GameObject& r) { Tile(r, ItemID::map_1_4, nullptr); });
engine::TemplateRegistration station("map_1_GasStation", [](GameObject& r) {
    Tile(r, ItemID::map_1_GasStation, "Art/Scenery/station");
});
// The car stops at a rest stop once it is within reach of the tile's root, its pivot about 3
// units past it (1.5 local): the building stands there, where the stopped car is seen by it.
engine::TemplateRegistration rest("map_1_TramDungNghi", [](GameObject& r) {
    Tile(r, ItemID::map_1_TramDungNghi, nullptr);
    auto* looks = r.AddComponent<TramDungControl>();
    for (const char* sprite : {"Art/Scenery/reststop", "Art/Scenery/reststop_2"})
        looks->tramdungSo.push_back(Picture("Building", r, sprite, {1.5f, 1.6f, 0.f}, 1.f, 1));
});
engine::TemplateRegistration tile21("map_2_1", [](GameObject& r) {
    Tile(r, ItemID::map_2_1, nullptr, "Art/Scenery/ground_2");
});

} // namespace
