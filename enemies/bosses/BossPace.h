#pragma once

#include "engine/math/Vector3.h"

class EnemyBase;

// The bosses that fight standing keep to their seat beside the car. In the arena the car stands
// and so do they; where the car drives on, they move along with it, or the wave could never be
// finished.
namespace BossPace {

// The arena seat of a standing boss as seen from the standing car: behind it, a little higher.
inline const engine::Vector3 kFightingOffset{21.f, 2.f, 0.f};

// True in the modes whose car drives.
bool CarDrives();

// One frame: come in to the seat beside the car, then hold it. Nothing in the arena, once the boss
// is dying or the battle is decided, or while a leap of its own carries it.
void Keep(EnemyBase& boss);

} // namespace BossPace
