#pragma once

#include "enemies/EnemyState.h"
#include "enemies/EnemyStats.h"
#include "enemies/TypeEnemy.h"

#include "battle/characters/AnimID.h"
#include "battle/states/IState.h"

#include "framework/content/Item.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CharacterAnim;
class FxItem;
class HealthBarController;
class TrainManager;

namespace engine {
class CapsuleCollider2D;
class Collider2D;
class Renderer;
class Transform;
} // namespace engine

// The base of every enemy and stage boss: the chase, the attack through animation events, the
// damage intake and the death. Variants replace hooks; the state objects only forward to them.
class EnemyBase : public Mirel_Game::Item {
public:
    TypeEnemy typeEnemy = TypeEnemy::Enemy_Basic;
    float healthBase = 0.f;
    float health = 0.f;
    float damage = 0.f;
    float healthConst = 0.f;
    float speed = 0.f;
    float speedBase = 2.f;
    float SpeedGrowingUp = 0.f;
    float RandomSpeed = 0.f;
    float distanceAttack = 3.f;
    engine::Ref<TrainManager> target;
    engine::Ref<CharacterAnim> anim;
    engine::Ref<HealthBarController> healthBar;
    engine::Ref<engine::Transform> hitPos;
    float timeInState = 0.f;
    EnemyState enemyState = EnemyState::Spawn;
    std::shared_ptr<IState> currentState;
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider2D;
    engine::Vector3 targetComeTo{};
    ItemID hitEffect = ItemID::None;
    ItemID fxDie = ItemID::None;
    engine::Ref<FxItem> hitFx;
    engine::Ref<engine::Renderer> meshRenderer;
    std::string attackSoundFx = "enemyatk";
    std::string spawnSoundFX = "enemyspawn";
    // The template's stats table by level; the shared table when the template names none.
    const EnemyStatsData* enemyStatsNormal = nullptr;
    EnemyStats enemyStatsEndless;
    std::vector<std::string> skinsEnemy;
    float distanceAttackSkill = 10.f;
    bool isRandomSkin = false;
    int randomPosOffset = 0;
    float timeInRandomMove = 0.f;
    // This enemy's slot in the director's list, for removal in constant time.
    std::size_t listIndex = static_cast<std::size_t>(-1);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void OnRevive();
    virtual void OnWin();
    virtual void OnLose();
    virtual void ChangeState(std::shared_ptr<IState> state);
    template <class S> void ChangeState() { ChangeState(std::make_shared<S>(*this)); }
    virtual void HandleEvent(const std::string& name);
    virtual void TakeDamage(float amount);
    // A player projectile's hit: its BulletHit, the damage, the hit effect.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    virtual void EnterSpawn();
    virtual void UpdateSpawn();
    virtual void ExitSpawn();
    virtual void EnterAttack();
    virtual void UpdateAttack();
    virtual void ExitAttack() {}
    virtual void EnterAttackSkill();
    virtual void UpdateAttackSkill() {}
    virtual void ExitAttackSkill() {}
    virtual void EnterFlyHitCar();
    virtual void UpdateFlyHitCar();
    virtual void ExitFlyHitCar();
    virtual void EnterDie();
    virtual void GoldFxEnemyDie();
    virtual void UpdateDie() {}
    virtual void ExitDie() {}
    virtual void EnterWin();
    virtual void UpdateWin() {}
    virtual void ExitWin() {}
    virtual void EnterFollowCar();
    virtual void UpdateFollowCar();
    virtual void ExitFollowCar() {}
    virtual void EnterFollowCarSlow();
    virtual void UpdateFollowCarSlow();
    virtual void ExitFollowCarSlow() {}
    virtual void EnterFlyRandom();
    virtual void UpdateFlyRandom();
    virtual void ExitFlyRandom() {}
    virtual void EnterAttack100();
    virtual void UpdateAttack100();
    virtual void ExitAttack100() {}
    virtual void EnterAttack50();
    virtual void UpdateAttack50();
    virtual void ExitAttack50() {}
    virtual void EnterFree();
    virtual void UpdateFree() {}
    virtual void ExitFree() {}
    virtual void EnterLeaveTheCar();
    virtual void UpdateLeaveTheCar();
    virtual void ExitLeaveTheCar() {}
    virtual void EnterPowerUp();
    virtual void UpdatePowerUp();
    virtual void ExitPowerUp() {}

    void Lose();
    // The six kill counters, +1 each.
    static void QuestCheking();

    // True once the player has won: the enemy keeps its last clip and does nothing more.
    bool isInert() const { return inert_; }
    std::string DumpInfo() const override;

protected:
    // The straight step toward a point at a speed, landing on it when closer than the step.
    void MoveToward(engine::Vector3 point, float v);
    // (car x, own y, car z).
    engine::Vector3 ChasePoint() const;
    // The chase point held `distanceAttack` off on the enemy's own side: a shooter or thrower
    // that rode into the car would sit under the gun's barrel, where no shot of the car meets it.
    engine::Vector3 ShootingPoint() const;
    // One frame of the chase toward `targetComeTo`; true when the car is in reach for an attack.
    bool StepChase();
    float ClipLength(AnimID animId, float playSpeed) const;
    void SetCollider(bool on);
    void ShowBar(bool on);
    void Bind();
    void Unbind();
    // The hit effects still on the anchor from an earlier life go back to their pool.
    void KillHitEffects();

private:
    bool inert_ = false;
    bool bound_ = false;
};
