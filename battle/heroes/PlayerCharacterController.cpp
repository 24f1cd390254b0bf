/*
 * Runs the player's hero as a state machine driven by game events: start, move, win, lose and
 * revive each switch to a new state, while the hooks further down set characterState and pick the
 * clip. Firing takes a shorter path, with the shooting events calling Shoot and Free directly and
 * leaving currentState alone. A stun reaches beyond the figure, because it also silences the car's
 * gun and marks the car as stunned until ExitStun undoes both.
 */
#include "battle/heroes/PlayerCharacterController.h"

#include "battle/GameManager.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"
#include "battle/gun/GunItem.h"
#include "battle/heroes/states/CharDieState.h"
#include "battle/heroes/states/CharFreeState.h"
#include "battle/heroes/states/CharMovingToCarState.h"
#include "battle/heroes/states/CharStartState.h"
#include "battle/heroes/states/CharVictoryState.h"

#include "framework/GameEvent.h"

#include "profile/User.h"

namespace {

// Null when there is no director or it has no car, so callers test the result before use.
TrainManager* Car() {
    GameManager* director = GameManager::Instance();
    return director ? director->trainManager.get() : nullptr;
}

} // namespace

void PlayerCharacterController::OnEnable() {
    CharacterBase::OnEnable();
    // Installed without a change, so nothing of an earlier life exits.
    currentState = std::make_shared<CharStartState>(*this);
    // Entered by hand, because SwitchState would first exit whatever state the pooled hero was
    // left with.
    currentState->EnterState();
    Bind();
    SetNewSkin();
}

// The base goes first: if the hero is stunned it calls the virtual ExitStun, which lands in this
// class and frees the car and its gun. Without that call a hero disabled in mid-stun would leave
// isStun set.
void PlayerCharacterController::OnDisable() {
    CharacterBase::OnDisable();
    Unbind();
}

void PlayerCharacterController::Bind() {
    // Clearing first keeps a repeated Bind from registering a handler twice. A listener added
    // below needs its match in Unbind, or it would outlive the enabled hero.
    Unbind();
    GameEvent::OnPlayerWin.AddListener(this, &PlayerCharacterController::OnWin);
    GameEvent::OnPlayerLose.AddListener(this, &PlayerCharacterController::OnLose);
    GameEvent::OnStartGame.AddListener(this, &PlayerCharacterController::OnStartGame);
    GameEvent::OnMoveToPlay.AddListener(this, &PlayerCharacterController::OnMoveToPlay);
    GameEvent::OnReviveGame.AddListener(this, &PlayerCharacterController::OnReviveGame);
    GameEvent::OnEquipSkin.AddListener(this, &PlayerCharacterController::OnEquipSkin);
    // These two skip the state machine: the current state stays in place and goes on updating
    // while the clip changes.
    GameEvent::OnShooting.AddListener(this, &PlayerCharacterController::Shoot);
    GameEvent::OnEndShooting.AddListener(this, &PlayerCharacterController::Free);
}

void PlayerCharacterController::Unbind() {
    GameEvent::OnPlayerWin.RemoveListener(this, &PlayerCharacterController::OnWin);
    GameEvent::OnPlayerLose.RemoveListener(this, &PlayerCharacterController::OnLose);
    GameEvent::OnStartGame.RemoveListener(this, &PlayerCharacterController::OnStartGame);
    GameEvent::OnMoveToPlay.RemoveListener(this, &PlayerCharacterController::OnMoveToPlay);
    GameEvent::OnReviveGame.RemoveListener(this, &PlayerCharacterController::OnReviveGame);
    GameEvent::OnEquipSkin.RemoveListener(this, &PlayerCharacterController::OnEquipSkin);
    GameEvent::OnShooting.RemoveListener(this, &PlayerCharacterController::Shoot);
    GameEvent::OnEndShooting.RemoveListener(this, &PlayerCharacterController::Free);
}

// Adds nothing to the shared steps. The state must not be null, as SwitchState enters it without a
// test.
void PlayerCharacterController::ChangeState(std::shared_ptr<IState> state) {
    SwitchState(state);
}

void PlayerCharacterController::OnStartGame() {
    ChangeState<CharFreeState>();
}

void PlayerCharacterController::OnMoveToPlay() {
    ChangeState<CharMovingToCarState>();
}

void PlayerCharacterController::OnReviveGame() {
    ChangeState<CharFreeState>();
}

void PlayerCharacterController::OnWin() {
    ChangeState<CharVictoryState>();
}

void PlayerCharacterController::OnLose() {
    ChangeState<CharDieState>();
}

void PlayerCharacterController::SetNewSkin() {
    User& user = User::Instance();
    // Before the profile is loaded, or with no hero in use, the figure keeps the look it has.
    if (!user.userData)
        return;
    if (CharacterSkin* skin = characterSkin.get(); skin && user.UserPlayerUsing())
        skin->SetSkin(::ToString(user.UserPlayerUsing()->skin));
}

// ---- hooks ----

void PlayerCharacterController::CharStart() {
    characterState = CharacterState::Start;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::victory, true, 1.f, true);
}

void PlayerCharacterController::MovingToCar() {
    characterState = CharacterState::MovingToCar;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.5f, true);
}

void PlayerCharacterController::CharJumpIntoTheCarState() {
    characterState = CharacterState::JumpIntoTheCar;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::jump, false, 1.f, true);
}

// Reached when the jump's tween completes, or at once from JumpIntoTheCar when no seat is set.
void PlayerCharacterController::OnGetInTheCar() {
    ChangeState<CharFreeState>();
}

// Serves both as a state hook and as the listener for the end of shooting, so characterState can
// become Free with no change of currentState.
void PlayerCharacterController::Free() {
    characterState = CharacterState::Free;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, true);
}

// Leaves characterState as it was: a hero who opens fire while Free still reads Free, and only the
// clip shows the shooting.
void PlayerCharacterController::Shoot() {
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::shoot, true, 1.f, true);
}

// Shares the idle clip with Free, so characterState is what tells the two apart.
void PlayerCharacterController::Reload() {
    characterState = CharacterState::Reload;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, true);
}

void PlayerCharacterController::Die() {
    characterState = CharacterState::Die;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::die, false, 1.f, true);
}

void PlayerCharacterController::Victory() {
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::victory, true, 1.f, true);
}

// ---- stun ----

void PlayerCharacterController::EnterStun() {
    // The gun first: its going quiet puts the hero at rest, and the stun then freezes that.
    if (TrainManager* car = Car()) {
        if (GunItem* gun = car->playerGun.get())
            gun->GunFlashOff();
        // Stays set until ExitStun clears it, so each way out of a stun has to pass through there.
        // With no car, the figure still freezes.
        car->isStun = true;
    }
    CharacterBase::EnterStun();
}

// The figure's time scale is restored before the car is looked up, so the hero moves again even
// when there is no car.
void PlayerCharacterController::ExitStun() {
    CharacterBase::ExitStun();
    TrainManager* car = Car();
    if (!car)
        return;
    car->isStun = false;
    // The gun fires again only while the battle goes on; a stun ended by a win or a defeat leaves
    // it quiet.
    const GameManager* director = GameManager::Instance();
    // Pausing counts as fighting: a stun that ends then still hands the gun back. In other game
    // states just the flag is cleared.
    const bool fighting =
        director && (director->gameState == GameState::Playing || director->gameState == GameState::Pausing);
    if (GunItem* gun = car->playerGun.get(); gun && fighting)
        gun->GunFlashOn();
}
