#pragma once

#include "battle/allies/crew/NameRepairer.h"
#include "battle/allies/crew/RepairerState.h"
#include "battle/states/IState.h"

#include "framework/content/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <memory>

class CharacterAnim;

// One member of the repair crew of the home face: walks to its spot at the car, repairs it, and
// when a battle is started gets off and waves the car goodbye.
class RepairerControl : public Mirel_Game::Item {
public:
    std::shared_ptr<IState> currentState;
    float timeInstate = 0.f;
    // Its working spot at the car, given by the car.
    engine::Ref<engine::Transform> posFix;
    engine::Ref<CharacterAnim> anim;
    RepairerState repairerState = RepairerState::MovingTofix;
    NameRepairer repairerName = NameRepairer::RepairerBlue;
    // Where it stands to wave, in the world.
    engine::Vector3 posWaving{};
    // The repair sparks.
    engine::Ref<engine::GameObject> effectFix;

    // Resets the time in state, exits the current state, enters the new one.
    void ChangeState(std::shared_ptr<IState> state);
    template <class S> void ChangeState() { ChangeState(std::make_shared<S>(*this)); }

    // State hooks.
    void RepairerMovingToFix();
    // Ends the walk to the car: a member called off on the way is not pulled back to work.
    void StopMovingToFix();
    void Fix();
    void HideEffectFix();
    void GetOffTheCar();
    // The walk to the waving spot, one frame of it.
    void UpdateGetOff();
    void Waving();

    // The player started a battle from the home face.
    void OnStartGame();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    std::string DumpInfo() const override;

private:
    void ShowEffectFix(bool shown);
    engine::Tween moveToFix_;
};
