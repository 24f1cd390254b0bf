#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollSnap;
} // namespace engine

// The swipe list of the boss popup: one card per boss of the level table, and only the centred
// card's fight button answers.
class PopupSelectBossSwipe final : public engine::Behaviour {
public:
    static constexpr float kCenterDelay = 0.1f;
    static constexpr float kCardGap = 40.f;

    std::vector<engine::Ref<engine::GameObject>> btnCellBoss;
    engine::Ref<engine::ScrollSnap> scrollSnap;
    engine::Ref<engine::RectTransform> content;
    // The card's template, by name.
    std::string buttonPrefab = "SlectBossCellView";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void spawnCell();
    void OnCenterSnap();

private:
    void OnPanelCentered(int index);
};
