// The stand-alone world bosses: stone giants that a scene of their own carries. They stand, idle
// and strike the car through their clip's "attack" events; only Hit hurts them.
#include "enemies/bosses/BossFigure.h"
#include "enemies/bosses/BossWorldBase.h"
#include "enemies/bosses/BossWorldController.h"

#include "enemies/HealthBarController.h"

#include "battle/characters/CharacterAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/LayerMask.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using engine::GameObject;

struct WorldBoss {
    ItemID id;
    const char* skin;
};

constexpr WorldBoss kWorldBosses[] = {
    {ItemID::boss_world_3, "stone"}, {ItemID::boss_world_4, "lava"}, {ItemID::boss_world_5, "frost"}};

void Build(GameObject& root, const WorldBoss& w) {
    const BossFigure::Look look{"boss_world_3", w.skin, 1.3f, {3.f, 5.f}, 2.5f, 6.4f};
    root.setTag("Enemy");
    root.setLayer(engine::LayerMask::NameToLayer("Enemy"));
    engine::SkeletonAnimation* skeleton = nullptr;
    BossFigure::Figure(root, look, w.id, skeleton);
    auto* item = root.AddComponent<Mirel_Game::Item>();
    item->id = w.id;
    auto* boss = root.AddComponent<BossWorldBase>();
    boss->healthBase = 3000.f;
    boss->damageBase = 30.f;
    root.AddComponent<BossWorldController>();
    // Nothing shows a world boss's bar when it is first hit: it stands in view from the start.
    BossFigure::Bar(root, look.barY * look.scale, 3.f).SetActive(true);
}

struct Registrations {
    Registrations() {
        for (const WorldBoss& w : kWorldBosses)
            engine::Templates::Register(ToString(w.id), [&w](GameObject& root) { Build(root, w); });
    }
} registrations;

} // namespace
