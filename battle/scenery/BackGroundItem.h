#pragma once

#include "framework/content/Item.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TrainManager;

// A map tile, gas station or rest stop: pooled content placed by the director. It publishes the
// scroll steps of its layers while the car moves, and is killed back to its pool once far behind
// the camera.
class BackGroundItem : public Mirel_Game::Item {
public:
    static constexpr float kBehindCamera = 60.f;

    engine::Ref<engine::Transform> EndPoint;
    float MoveNear = 0.f;
    float MoveMid = 0.f;
    float MoveFar = 0.f;
    float _movingNearSpeed = 0.f;
    float _movingMidSpeed = 0.f;
    float _movingFarSpeed = 0.f;
    engine::Ref<TrainManager> _trainManager;

    void Start() override;
    void Update() override;
};
