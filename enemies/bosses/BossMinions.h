#pragma once

#include "profile/ItemID.h"

#include "engine/math/Vector3.h"

class EnemyBase;

// Enemies a boss calls in: they join the director's list and both its counts, so the level waits for
// their deaths, which the director counts down as for any enemy.
namespace BossMinions {

// Emits the enemy at that point and enlists it; null when the registry has no such enemy.
EnemyBase* CallIn(ItemID id, engine::Vector3 at);
// The minion's pooled copy gets its template scale and base speed back when it is killed, so a
// later life as an ordinary enemy is not shaped by the boss that called it.
void RestoreOnKill(EnemyBase& minion);

} // namespace BossMinions
