#include "battle/heroes/CharacterBase.h"

#include "battle/GlobalData.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/heroes/states/CharFindingTargetState.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

void CharacterBase::SwitchState(const std::shared_ptr<IState>& state) {
    timeInstate = 0.f;
    if (currentState)
        currentState->ExitState();
    currentState = state;
    state->EnterState();
}

void CharacterBase::Start() {
    if (GlobalData::gameMode != GameMode::CollectFuel)
        return;
    engine::Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

void CharacterBase::Update() {
    // Held across the call: a state that changes state finishes its update on a live object.
    if (std::shared_ptr<IState> state = currentState)
        state->UpdateState();
}

void CharacterBase::OnDisable() {
    // A pooled figure must not land on a seat in its next life, and a stun ends with the figure
    // that carried it (the player hero's would otherwise keep the gun silent for good).
    jump_.Kill();
    if (characterState == CharacterState::Stun) {
        ExitStun();
        characterState = CharacterState::Spawn;
    }
}

void CharacterBase::OnDestroy() {
    if (currentState)
        currentState->ExitState();
    currentState.reset();
}

bool CharacterBase::WalkToCar() {
    engine::Transform* to = posMoveToCar.get();
    if (!to)
        return false;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 goal = to->position();
    engine::Vector3 next = engine::Vector3::MoveTowards({at.x, at.y, 0.f}, {goal.x, goal.y, 0.f},
                                                        kWalkSpeed * engine::Time::deltaTime);
    next.z = 0.f;
    transform().SetPosition(next);
    return (next - goal).sqrMagnitude() < kReachedCar * kReachedCar;
}

void CharacterBase::JumpIntoTheCar() {
    engine::Transform* seat = posIntherCar.get();
    if (!seat) {
        OnGetInTheCar();
        return;
    }
    jump_.Kill();
    jump_ = engine::Tween::Jump(transform(), seat->position(), kJumpPower, 1, kJumpTime);
    jump_.OnComplete([this] { OnGetInTheCar(); });
}

void CharacterBase::EnterStun() {
    if (CharacterAnim* a = anim.get())
        a->TimeScale(0.f);
    characterState = CharacterState::Stun;
    if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(ItemID::ice_hit))
        fx->transform().SetPosition(transform().position());
}

void CharacterBase::UpdateStun() {
    timeInstate += engine::Time::deltaTime;
    if (timeInstate >= kStunTime)
        ChangeState<CharFindingTargetState>();
}

void CharacterBase::ExitStun() {
    if (CharacterAnim* a = anim.get())
        a->TimeScale(1.f);
}

void CharacterBase::EnterShootingBoss() {
    characterState = CharacterState::ShootingBoss;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::shoot, true, 1.f, true);
}

void CharacterBase::UpdateShootingBoss() {
    // No world boss is ever handed to a hero as its target, so the state gives way at once.
    ChangeState<CharFindingTargetState>();
}

std::string CharacterBase::DumpInfo() const {
    return "state=" + ToString(characterState) + " target=" + (target ? "yes" : "none");
}
