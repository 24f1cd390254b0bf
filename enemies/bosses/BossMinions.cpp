/*
 * Brings pooled enemies into a running battle: CallIn emits one, has RestoreOnKill remember its
 * scale and speed, places it and enters it with the director.
 */
#include "enemies/bosses/BossMinions.h"

#include "enemies/EnemyBase.h"

#include "battle/GameManager.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/Ref.h"

namespace BossMinions {

EnemyBase* CallIn(ItemID id, engine::Vector3 at) {
    auto* minion = dynamic_cast<EnemyBase*>(Talven::GameCore::ContentPoolable::Emit(id));
    if (!minion)
        return nullptr;
    // Must come before the caller reshapes the minion, or the changed values would be the ones
    // restored.
    RestoreOnKill(*minion);
    minion->transform().SetPosition(at);
    if (GameManager* director = GameManager::Instance()) {
        minion->target = director->trainManager;
        director->enemiesCurrentAmount += 1;
        director->totalEnemyInLevel += 1;
        // Read before the append, so it equals the new slot: with five enemies listed, the minion
        // gets index 5.
        minion->listIndex = director->listEnemy.size();
        director->listEnemy.emplace_back(minion);
    }
    return minion;
}

void RestoreOnKill(EnemyBase& minion) {
    const float speedBase = minion.speedBase;
    const engine::Vector3 scale = minion.transform().localScale();
    // A listener added by code hears this one kill only.
    minion.OnDespawnEvent.AddListener([copy = engine::Ref<EnemyBase>(minion), speedBase, scale] {
        if (EnemyBase* e = copy.get()) {
            e->speedBase = speedBase;
            e->transform().SetLocalScale(scale);
        }
    });
}

} // namespace BossMinions
