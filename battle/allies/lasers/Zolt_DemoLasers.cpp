/*
 * Spawns a beam from a named laser template shortly after the start and turns this object every
 * frame to face its mark. The beam becomes a child of this object, so it turns along, while its
 * own script casts the ray and deals the damage. The witch's mark is handed in through
 * targetZombie; the car is looked up on each enable.
 */
#include "battle/allies/lasers/Zolt_DemoLasers.h"

#include "battle/GameManager.h"
#include "battle/allies/lasers/Zolt_LaserDemo.h"
#include "battle/car/TrainManager.h"

#include "enemies/EnemyBase.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kSpawnDelay = 0.5f;
constexpr float kBossAim = 2.f;
constexpr float kEnemyAim = 0.8f;

} // namespace

float Zolt_DemoLasers::AimHeight(bool witch, const EnemyBase* enemy) {
    if (!witch)
        return kBossAim;
    return enemy && IsBoss(enemy->typeEnemy) ? kBossAim : kEnemyAim;
}

void Zolt_DemoLasers::Awake() {
    RegisterInvokable("SpawnLazer", &Zolt_DemoLasers::SpawnLazer);
}

void Zolt_DemoLasers::OnEnable() {
    if (GameManager* director = GameManager::Instance())
        target = director->trainManager;
}

void Zolt_DemoLasers::Start() {
    // With three templates, a Prefab of 5 becomes 0 and -1 becomes 2. With an empty list no index
    // is valid, and the range check in SpawnLazer returns before the lookup.
    const int last = static_cast<int>(Prefabs.size()) - 1;
    if (Prefab > last)
        Prefab = 0;
    if (Prefab < 0)
        Prefab = last;
    Invoke("SpawnLazer", kSpawnDelay);
}

void Zolt_DemoLasers::SpawnLazer() {
    if (engine::GameObject* previous = Instance.get())
        engine::Destroy(previous);
    Instance = nullptr;
    LaserScript = nullptr;
    if (Prefab < 0 || Prefab >= static_cast<int>(Prefabs.size()))
        return;
    const engine::Transform& at = FirePoint ? FirePoint->transform() : transform();
    engine::GameObject& beam =
        engine::Instantiate(engine::Templates::Get(Prefabs[static_cast<size_t>(Prefab)]), at.position(),
                            at.rotation(), &transform());
    Instance = &beam;
    LaserScript = beam.GetComponent<Zolt_LaserDemo>();
    // The beam's Start picks its layer mask from isWitch, so the flag has to be set before Start
    // runs.
    if (Zolt_LaserDemo* laser = LaserScript.get(); laser && isWitch)
        laser->isWitch = true;
}

void Zolt_DemoLasers::Update() {
    engine::Vector3 aim;
    if (isWitch) {
        const EnemyBase* enemy = targetZombie.get();
        if (!enemy)
            return;
        aim = enemy->transform().position() + engine::Vector3(0.f, AimHeight(true, enemy), 0.f);
    } else {
        const TrainManager* car = target.get();
        if (!car)
            return;
        aim = car->transform().position() + engine::Vector3(0.f, AimHeight(false, nullptr), 0.f);
    }
    const engine::Vector3 look = aim - transform().position();
    if (look.magnitude() > 0.f)
        transform().SetLocalRotation(engine::Quaternion::LookRotation(look));
}
