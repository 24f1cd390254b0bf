#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class EnemyBase;
class TrainManager;
class Zolt_LaserDemo;

// Aims one beam object: spawns its beam from a laser template at the fire point, then keeps it
// looking at its mark, the witch's enemy or, for a boss's beam, the car.
class Zolt_DemoLasers : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> FirePoint;
    // Laser templates by name; `Prefab` picks one.
    std::vector<std::string> Prefabs;
    int Prefab = 0;
    engine::Ref<engine::GameObject> Instance;
    engine::Ref<Zolt_LaserDemo> LaserScript;
    // The car, aimed at by a boss's beam.
    engine::Ref<TrainManager> target;
    // The enemy, aimed at by the witch's beam.
    engine::Ref<EnemyBase> targetZombie;
    bool isWitch = false;

    // Height above the mark's origin that the beam aims at.
    static float AimHeight(bool isWitch, const EnemyBase* enemy);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void SpawnLazer();
};
