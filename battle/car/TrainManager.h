#pragma once

#include "battle/boosters/BoosterManager.h"
#include "battle/car/CarState.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/states/IState.h"

#include "framework/content/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class EnemyBase;
class GunItem;
class CharacterSkin;

// The player's armoured car: health and shield, the two damage entry points every attacker uses,
// healing, the gun's fire loop and target, the damage-phase look, the HUD bars, and the state
// machine that drives it (its states are in battle/states).
class TrainManager : public Mirel_Game::Item {
public:
    float MaxSpeed = 5.f;
    float healthBase = 0.f;
    float health = 0.f;
    float healthConst = 0.f;
    float healthShield = 0.f;
    // Damage of the next hit: every attacker writes it just before calling a hit operation.
    float damageGiven = 0.f;
    engine::Ref<engine::Transform> GunPosition;
    engine::Ref<engine::Transform> GunPositionCollectMode;
    std::array<engine::Ref<engine::Transform>, 4> botPos; // 0-2 bot seats, 3 the hero's
    bool IsMoving = false;
    bool StartShootings = true;
    float acceleration = 5.f;
    float currentSpeed = 0.f;
    float FloatingValue = 0.f;
    float RotationAngle = 0.f;
    engine::Ref<CharacterAnim> characterAnim;
    std::shared_ptr<IState> currentState;
    float timeInstate = 0.f;
    CarState carState = CarState::Free;
    engine::Ref<BoosterManager> booster;
    std::vector<engine::Ref<engine::Transform>> posSpawnRepairer;
    std::vector<engine::Ref<engine::Transform>> posFix;
    std::array<engine::Ref<engine::Transform>, 3> posBotStart;
    std::array<engine::Ref<engine::Transform>, 3> posGetInToTheCar;
    engine::Ref<engine::Transform> posPlayerStart;
    engine::Ref<engine::Transform> playerPosGetInToTheCar;
    ItemID effectStart = ItemID::None;
    engine::Ref<engine::Transform> posFxStart;
    engine::Ref<engine::Transform> carPos;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::GameObject> plancePos;
    bool isStun = false;
    bool isSpawnRepairer = false;
    int phaseCar = 0;
    std::array<engine::Ref<engine::GameObject>, 3> fxPhaseRunning;
    std::array<engine::Ref<engine::GameObject>, 3> fxPhaseIdle;
    engine::Ref<engine::Transform> posWitch;
    // The live allies, as their pooled roots: the car only needs their lives.
    engine::Ref<Mirel_Game::Item> droneController;
    engine::Ref<Mirel_Game::Item> _witchController;
    engine::Ref<GunItem> playerGun;
    engine::Ref<EnemyBase> targetTemp;
    engine::Ref<EnemyBase> target;

    // How often OnPlayerLose has been raised by this car (once per death).
    int loseRaised() const { return loseRaised_; }

    // Damage entry points.
    void GetHitBullet();
    void GetHit();

    void SpawnBot(bool isCollectMode);
    void SpawnPlayer(bool isCollectMode);
    void SpawnGun(bool isCollectMode);
    void Revive();
    void ReviveBossWorld();
    void StartShooting();
    void SetSkin(int skin);
    void SetData();
    void SetUpHealth();
    void SetFXPhase(int phase);

    // Resets the time in state, exits the current state, enters the new one, then names the
    // object after the car's state.
    void ChangeState(std::shared_ptr<IState> state);
    template <class S> void ChangeState() { ChangeState(std::make_shared<S>(*this)); }

    // State hooks.
    void CarStart();
    void StartRun();
    void Running();
    void MovingToStation();
    void MovingHome() { MovingToStation(); }
    void Stop();
    void Upgrading();
    void Die();
    void ReadyFightingBoss();
    void EnterFightingBoss();
    void EnterReadyFollowEnemy();
    // The motion step of every driving state.
    void CarMoving();
    // The Offset of the game camera's follow.
    static void SetCameraOffset(engine::Vector3 offset);
    // The car's damage phase for its health: 1 to 4.
    int PhaseFor(float h) const;

    // Game events.
    void OnSelectBooster();
    void CheckingBoosterHealth();
    void OnPlayerLose();
    void OnPlayerWin();
    void OnCarUpgrade();
    void OnAddSlot();
    void SpawnRepairerOnGaraUpdate();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    std::string DumpInfo() const override;

private:
    engine::Routine IEHealing();
    engine::Routine IEShooting();
    engine::Routine IEFindTarget();
    engine::Routine IEPlane();
    // The target search, once per battle whichever state starts it.
    void StartTargetSearch();
    void SpawnWitch();
    // One crew member per repairer id at entry k of `from`, each given entry k of posFix as its
    // work point; at work there, or walking to it.
    void SpawnRepairers(const std::vector<engine::Ref<engine::Transform>>& from, bool atWork);
    void SpawnOneBot(int slot, bool isCollectMode, bool onHomeFace);
    // Health intake after the hit's own look; nothing while the car is dead.
    void TakeDamage();
    void GunFlash(bool on);
    bool IsDead() const { return health <= 0.f; }

    int loseRaised_ = 0;
    engine::Vector3 planceOrigin_{};
    bool planceOriginKept_ = false;
    engine::Coroutine targetSearch_;
    std::vector<engine::Event<>::Token> tokens_;
};
