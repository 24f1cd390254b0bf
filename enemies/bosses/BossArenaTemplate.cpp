// The boss battle's fixed arena: open sky, far hills, a trampled field where the boss stands and
// two boulders at its edges. The camera does not move in a boss battle, so nothing scrolls.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::GameObject;

struct Piece {
    const char* sprite;
    engine::Vector3 at;
    engine::Vector3 scale;
    int order;
};

// Around the boss battle's view: the car at (-6, -12), the boss at (17, -10), the camera 12 to the
// right of the car and 6 above it.
constexpr Piece kPieces[] = {
    {"Art/Scenery/sky", {6.f, -2.f, 0.f}, {1.f, 1.f, 1.f}, -30},
    {"Art/Scenery/hills_far_2", {6.f, -7.5f, 0.f}, {1.f, 1.f, 1.f}, -20},
    {"Art/Scenery/hills_near", {10.f, -9.f, 0.f}, {1.f, 0.8f, 1.f}, -15},
    {"Art/Bosses/arena_ground", {6.f, -13.1f, 0.f}, {5.5f, 2.6f, 1.f}, -10},
    {"Art/Bosses/arena_rock", {24.5f, -9.6f, 0.f}, {1.4f, 1.4f, 1.f}, -8},
    {"Art/Bosses/arena_rock", {-9.5f, -10.2f, 0.f}, {1.f, 1.f, 1.f}, -8},
};

engine::TemplateRegistration arena("bgBossWorldMode", [](GameObject& root) {
    for (const Piece& piece : kPieces) {
        GameObject* go = GameObject::Create(piece.sprite + 4, &root.transform());
        go->transform().SetLocalPosition(piece.at);
        go->transform().SetLocalScale(piece.scale);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::SpriteLibrary::Get(piece.sprite));
        r->SetSortingLayerName("BackGround");
        r->SetSortingOrder(piece.order);
    }
});

} // namespace
