#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

namespace engine {
class SpriteRenderer;
}

// The stop where the car waits on the home face: its decorations grow with the station level, and
// when a battle is chosen its lift lowers the car out of sight before "GameScene" reloads.
class HomeStation final : public engine::Behaviour {
public:
    static constexpr float kBoardSeconds = 2.f;
    static constexpr float kLiftSeconds = 2.f;
    static constexpr float kLiftDepth = -6.f;
    static constexpr float kReloadAfterLiftStarts = 1.5f;
    static constexpr int kFloorOverCarOrder = 500;

    std::int32_t level = 0;
    std::vector<engine::Ref<engine::GameObject>> itemDecor;
    engine::Ref<engine::GameObject> beNangXe;
    engine::Ref<engine::SpriteRenderer> nenNha;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData();
    void OnUnlockItem();
    void OnMoveToPlay();

private:
    engine::Routine Move();
    void Listen(bool on);
};
