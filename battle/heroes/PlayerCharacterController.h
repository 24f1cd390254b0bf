#pragma once

#include "battle/heroes/CharacterBase.h"

#include "engine/core/Ref.h"

#include <memory>

class CharacterSkin;
struct UserBot;

// The player's own hero on the car's fourth seat. It picks no targets: it plays its shooting clip
// while the mounted gun fires, and a stun of it stops the gun.
class PlayerCharacterController final : public CharacterBase {
public:
    engine::Ref<CharacterSkin> characterSkin;

    void OnEnable() override;
    void OnDisable() override;

    void ChangeState(std::shared_ptr<IState> state) override;
    using CharacterBase::ChangeState;

    void Spawn() override {}
    void Free() override;
    void CharStart() override;
    void MovingToCar() override;
    void CharJumpIntoTheCarState() override;
    void OnGetInTheCar() override;
    void Shoot() override;
    void FindingTarget() override {}
    void Hit() override {}
    void Die() override;
    void Victory() override;
    void Reload() override;
    void OnWin() override;
    void OnLose() override;
    void EnterStun() override;
    void ExitStun() override;

    // The equipped hero dresses the skeleton.
    void SetNewSkin();

private:
    void OnStartGame();
    void OnMoveToPlay();
    void OnReviveGame();
    void OnEquipSkin(UserBot*) { SetNewSkin(); }
    void Bind();
    void Unbind();
};
