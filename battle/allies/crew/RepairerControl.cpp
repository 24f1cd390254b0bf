/*
 * Moves one crew member through walking, repairing, getting off and waving. The object in
 * currentState calls the hooks here, and some hooks change the state in turn: the end of the walk
 * starts the repair, and reaching the waving spot starts the wave. The OnMoveToPlay event cuts in
 * from whatever state is current and sends the member off the car. Until a first ChangeState,
 * Update has nothing to run.
 */
#include "battle/allies/crew/RepairerControl.h"

#include "battle/allies/crew/FixingState.h"
#include "battle/allies/crew/GetOffCarSate.h"
#include "battle/allies/crew/WavingState.h"
#include "battle/characters/CharacterAnim.h"

#include "framework/GameEvent.h"

#include "engine/core/Time.h"

#include <sstream>

namespace {

constexpr float kMoveToFixSeconds = 5.f;
constexpr float kGetOffSpeed = 10.f;
constexpr float kWavingReach = 0.5f;
constexpr float kFigureScale = 0.6f;

} // namespace

// The state must not be null. It is entered through the parameter because EnterState may change
// state again, as the walk does when it has no spot, and this copy keeps the object alive until
// its call returns.
void RepairerControl::ChangeState(std::shared_ptr<IState> state) {
    timeInstate = 0.f;
    if (currentState)
        currentState->ExitState();
    currentState = state;
    state->EnterState();
}

void RepairerControl::OnEnable() {
    Mirel_Game::Item::OnEnable();
    // Removing first keeps a single subscription when OnEnable runs more than once.
    GameEvent::OnMoveToPlay.RemoveListener(this, &RepairerControl::OnStartGame);
    GameEvent::OnMoveToPlay.AddListener(this, &RepairerControl::OnStartGame);
}

void RepairerControl::OnDisable() {
    GameEvent::OnMoveToPlay.RemoveListener(this, &RepairerControl::OnStartGame);
}

void RepairerControl::OnDestroy() {
    GameEvent::OnMoveToPlay.RemoveListener(this, &RepairerControl::OnStartGame);
}

void RepairerControl::Update() {
    // Held across the call: a state that changes state finishes its update on a live object.
    if (std::shared_ptr<IState> state = currentState)
        state->UpdateState();
}

void RepairerControl::OnStartGame() {
    ChangeState<GetOffCarSate>();
}

void RepairerControl::RepairerMovingToFix() {
    repairerState = RepairerState::MovingTofix;
    ShowEffectFix(false);
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.f, false);
    engine::Transform* spot = posFix.get();
    // With no spot to walk to, the member repairs where it stands.
    if (!spot) {
        ChangeState<FixingState>();
        return;
    }
    moveToFix_ = engine::Tween::Move(transform(), spot->position(), kMoveToFixSeconds).OnComplete([this] {
        // The handle is emptied first: the state change exits the walk, which calls
        // StopMovingToFix, and that must not kill the tween whose callback is still running.
        moveToFix_ = {};
        ChangeState<FixingState>();
    });
}

void RepairerControl::StopMovingToFix() {
    moveToFix_.Kill();
}

void RepairerControl::Fix() {
    repairerState = RepairerState::Fixing;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::fixing, true, 1.f, false);
    ShowEffectFix(true);
}

void RepairerControl::HideEffectFix() {
    ShowEffectFix(false);
}

void RepairerControl::GetOffTheCar() {
    repairerState = RepairerState::GetOff;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 2.f, false);
    // The negative x mirrors the figure for the walk; Waving turns it back.
    transform().SetLocalScale({-kFigureScale, kFigureScale, kFigureScale});
}

void RepairerControl::UpdateGetOff() {
    engine::Vector3 at = engine::Vector3::MoveTowards(transform().position(), posWaving,
                                                      kGetOffSpeed * engine::Time::deltaTime);
    // Keeps the walk on the plane z = 0. posWaving must lie close to that plane too, or the
    // distance below never drops under kWavingReach.
    at.z = 0.f;
    transform().SetPosition(at);
    if (engine::Vector3::Distance(at, posWaving) < kWavingReach)
        ChangeState<WavingState>();
}

void RepairerControl::Waving() {
    repairerState = RepairerState::Waving;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::waving, true, 1.f, false);
    transform().SetLocalScale({kFigureScale, kFigureScale, kFigureScale});
}

void RepairerControl::ShowEffectFix(bool shown) {
    if (engine::GameObject* fx = effectFix.get())
        fx->SetActive(shown);
}

std::string RepairerControl::DumpInfo() const {
    // Both tables are indexed by enum value, so their order must follow NameRepairer and
    // RepairerState.
    static constexpr const char* kNames[] = {"blue", "red", "green"};
    static constexpr const char* kStates[] = {"MovingTofix", "Fixing", "GetOff", "Waving"};
    std::ostringstream out;
    out << "repairer " << kNames[static_cast<int>(repairerName)] << " "
        << kStates[static_cast<int>(repairerState)];
    return out.str();
}
