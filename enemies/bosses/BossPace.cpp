#include "enemies/bosses/BossPace.h"

#include "enemies/EnemyBase.h"

#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace {

// Faster than the car drives even on its way to a rest stop.
constexpr float kPaceSpeed = 12.f;
constexpr float kAtSeat = 0.5f;

} // namespace

namespace BossPace {

bool CarDrives() {
    const GameMode m = GlobalData::gameMode;
    return m == GameMode::Normal || m == GameMode::Endless || m == GameMode::CollectFuel;
}

void Keep(EnemyBase& boss) {
    if (!CarDrives() || boss.isInert() || boss.enemyState == EnemyState::Die ||
        boss.enemyState == EnemyState::Win)
        return;
    const TrainManager* car = boss.target.get();
    if (!car || engine::Tween::IsTweening(boss.transform()))
        return;
    const engine::Vector3 at = boss.transform().position();
    const engine::Vector3 seat = car->transform().position() + kFightingOffset;
    const engine::Vector3 d = seat - at;
    const float gap = d.magnitude();
    // The farther back, the faster it comes: a boss placed far behind is in the fight in seconds.
    const float step = (kPaceSpeed + gap) * engine::Time::deltaTime;
    boss.transform().SetPosition(gap <= step ? seat : at + d * (step / gap));
    // Coming in it runs; at its seat it rests to its idle, whose strikes are its attack.
    CharacterAnim* a = boss.anim.get();
    if (!a || boss.enemyState != EnemyState::Free)
        return;
    const AnimID clip = gap > kAtSeat && a->GetAnimData(AnimID::run, 1.f) ? AnimID::run : AnimID::idle;
    if (a->GetAnimID() != clip)
        a->PlayAnim(clip, true, 1.f, false);
}

} // namespace BossPace
