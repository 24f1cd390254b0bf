#pragma once

#include "framework/Singleton.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

// The home tutorial pointer: one highlighted home button at a time, by the profile's tutorial step,
// and at step 1 the hint that leads to the gun workshop once.
class TutManage final : public Singleton<TutManage> {
public:
    engine::Ref<engine::GameObject> panelTut;
    std::vector<engine::Ref<engine::Button>> ButtonHome;

    void SetTutPanel();
    void TutHome(int step);
    void SetFalse();

    void Start() override;

private:
    void OpenWorkshop();
};
