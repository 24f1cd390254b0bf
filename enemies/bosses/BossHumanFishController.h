#pragma once

#include "enemies/EnemyBase.h"

#include "engine/core/Routine.h"

// The fish boss: it stands its ground and slaps the car on its clip's "hit" events. Below half
// health it calls in runners every ten seconds, and each death but the last brings it back a third
// as strong and smaller.
class BossHumanFishController : public EnemyBase {
public:
    static constexpr float kRunnerEvery = 10.f;
    static constexpr float kRunnerSpeed = 4.f;
    static constexpr float kComeBackAfter = 0.98f;
    static constexpr float kShrink = 1.3f;
    static constexpr int kLastComeBack = 2;

    float timeSpawnEnemyRunner = 0.f;
    // Lives used; the template's value is where every battle starts.
    int indexBoss = 0;
    float healthBaseSmallBoss = 0.f;
    float damageSmallBoss = 0.f;
    float mauNoiTai = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnRevive() override;
    void HandleEvent(const std::string& name) override;
    void EnterAttack() override;
    void EnterDie() override;
    void EnterAttack50() override;

private:
    engine::Routine SpawnRunnerEnemy();
    engine::Routine SmallBoss();

    int templateIndexBoss_ = 0;
    engine::Vector3 templateScale_{1.f, 1.f, 1.f};
    engine::Coroutine runners_;
};
