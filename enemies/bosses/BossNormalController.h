#pragma once

#include "enemies/EnemyBase.h"
#include "enemies/bosses/TypeDragonAttack.h"

#include <vector>

// The boss of campaign levels and of the boss mode. Its template flags pick its look and its
// attack: the train drops mini trains, the door and the flyer throw fireballs, the blue and
// Ban Ban kinds turn to face the car. In boss mode it is three times as strong and fights in
// rounds: rest, power up, walk up to the car, strike, walk home.
class BossNormalController : public EnemyBase {
public:
    static constexpr float kBossModeSpeed = 6.f;
    static constexpr float kCampaignSpeed = 16.f;
    static constexpr float kBossModeFactor = 3.f;
    static constexpr float kMiniTrainAfter = 3.f;
    static constexpr int kAttacksPerDrop = 2;
    static constexpr float kFireBallImpulse = 50.f;

    std::vector<engine::Ref<engine::Transform>> posMiniTrain;
    bool isBossTrain = false;
    bool isSpawnMiniTrain = false;
    int numberSkillUse = 0;
    bool isBossDoor = false;
    bool isBossFly = false;
    engine::Ref<engine::Transform> posFireBall;
    float timeFree = 0.f;
    TypeDragonAttack typeAttack = TypeDragonAttack::AttackNear;
    float distanceAttackNearModeBoss = 4.f;
    engine::Vector3 startPos{17.f, -10.f, 0.f};
    bool isBossBlue = false;
    bool isBossBanban = false;

    void Awake() override;
    void OnEnable() override;
    void HandleEvent(const std::string& name) override;

    void UpdateSpawn() override;
    void UpdateAttack() override;
    void EnterFollowCar() override;
    void UpdateFollowCar() override;
    void EnterFollowCarSlow() override;
    void UpdateFollowCarSlow() override;
    void ExitFollowCarSlow() override;
    void EnterAttack50() override;
    void UpdateAttack50() override;
    void EnterFree() override;
    void UpdateFree() override;
    void EnterLeaveTheCar() override;
    void UpdateLeaveTheCar() override;
    void EnterDie() override;

    // The train's drop: one mini train at each drop point, once per slowed follow, after its
    // second attack since the last drop.
    void SpawnMiniTrain();
    void ThrowFireBall();

private:
    bool Turns() const { return isBossBlue || isBossBanban; }
    void Turn();
    engine::Vector3 templateScale_{1.f, 1.f, 1.f};
};
