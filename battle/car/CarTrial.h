#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class TrainManager;
class EnemyBase;

// Directs the trial yard "CarTrial", a scene for scripted headless runs of the car: it starts the car
// as a campaign battle would, seats the hero, keeps a training dummy behind the car as its target,
// and strikes the car on a fixed beat (the dummy's blows, then a fire box) until well after it dies.
class CarTrial : public engine::Behaviour {
public:
    static constexpr float kFirstBlow = 6.f;
    static constexpr float kBlowEvery = 3.f;
    static constexpr float kBlowDamage = 120.f;
    static constexpr float kDummyBehind = 10.f;
    static constexpr float kFireBoxAt = 26.f;

    engine::Ref<TrainManager> car;
    engine::Ref<EnemyBase> dummy;
    engine::Ref<engine::GameObject> fireBox;
    int blows = 0;

    void Start() override;
    void Update() override;
    std::string DumpInfo() const override;

private:
    engine::Routine Blows();
};
