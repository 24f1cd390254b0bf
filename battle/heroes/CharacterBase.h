#pragma once

#include "battle/heroes/CharacterState.h"
#include "battle/heroes/EnemyTarget.h"
#include "battle/heroes/TypeCharacter.h"
#include "battle/states/IState.h"

#include "framework/content/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <memory>

class CharacterAnim;

// The base of the player's hero and the ally bots: a state machine over CharacterState, the walk
// to the car and the jump onto the seat, and the stun of the ice shot. Each kind fills the hooks.
class CharacterBase : public Mirel_Game::Item {
public:
    static constexpr float kWalkSpeed = 10.f;
    static constexpr float kReachedCar = 0.5f;
    static constexpr float kJumpPower = 2.f;
    static constexpr float kJumpTime = 0.8f;
    static constexpr float kStunTime = 3.f;

    TypeCharacter typeCharacter = TypeCharacter::Piston;
    engine::Ref<CharacterAnim> anim;
    float timeInstate = 0.f;
    CharacterState characterState = CharacterState::Spawn;
    std::shared_ptr<IState> currentState;
    // The enemy being shot (bots), for the life it had when chosen.
    EnemyTarget target;
    engine::Ref<engine::Transform> rocketPos;
    float botDetectRange = 0.f;
    engine::Ref<engine::Transform> posMoveToCar;
    engine::Ref<engine::Transform> posIntherCar;
    // The point the skeleton's aim constraint turns the weapon arm toward.
    engine::Ref<engine::GameObject> posAimZombie;
    float randomPosToShoot = 0.f;

    // Resets the time in state, exits the current state, enters the new one.
    virtual void ChangeState(std::shared_ptr<IState> state) = 0;
    template <class S> void ChangeState() { ChangeState(std::make_shared<S>(*this)); }

    // Mirrored in the collection mode, where the car drives the other way.
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void Spawn() = 0;
    virtual void Free() = 0;
    virtual void CharStart() = 0;
    virtual void MovingToCar() = 0;
    virtual void CharJumpIntoTheCarState() = 0;
    virtual void OnGetInTheCar() = 0;
    virtual void Shoot() = 0;
    virtual void FindingTarget() = 0;
    virtual void Hit() = 0;
    virtual void Die() = 0;
    virtual void Victory() = 0;
    virtual void Reload() = 0;
    virtual void OnWin() = 0;
    virtual void OnLose() = 0;
    virtual void EnterStun();
    virtual void UpdateStun();
    virtual void ExitStun();
    virtual void EnterShootingBoss();
    virtual void UpdateShootingBoss();
    virtual void ExitShootingBoss() {}

    // The walk toward posMoveToCar, one frame of it; true once close enough to jump.
    bool WalkToCar();
    // The jump onto the seat; OnGetInTheCar when it lands.
    void JumpIntoTheCar();

    std::string DumpInfo() const override;

protected:
    // The first steps of every change: the time in state restarts, the old state exits and the
    // new one is made current and entered. Held by `state`, the entered object outlives a nested
    // change made from its own enter hook.
    void SwitchState(const std::shared_ptr<IState>& state);

private:
    engine::Tween jump_;
};
