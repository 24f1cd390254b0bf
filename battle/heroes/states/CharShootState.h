#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// Shooting the target: the clip's "shoot" events fire; each frame the target is kept or dropped
// and the aim point follows it.
class CharShootState final : public IState {
public:
    // The target is dropped this far past the detection range; the bazooka does not fire at
    // enemies this much inside it in the campaign.
    static constexpr float kDropMargin = 2.f;
    static constexpr float kBazookaTooClose = 13.f;

    explicit CharShootState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.Shoot(); }
    void UpdateState() override;
    void ExitState() override {}

    CharacterBase& character;

private:
    void Aim(const EnemyBase& enemy) const;
};
