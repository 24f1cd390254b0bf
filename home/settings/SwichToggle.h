#pragma once

#include "home/settings/toggleName.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
} // namespace engine

// Shows a toggle as a sliding switch: the handle slides across and both parts take their active
// colours while it is on.
class SwichToggle final : public engine::Behaviour {
public:
    static constexpr float kHandleSeconds = 0.4f;
    static constexpr float kBackgroundSeconds = 0.6f;

    engine::Ref<engine::RectTransform> uiHandleRectTransform;
    engine::Color backgroundActiveColor;
    engine::Color handleActiveColor;
    toggleName nameToggle = toggleName::Mussic;

    void Awake() override;
    void OnDestroy() override;
    void OnSwitch(bool on);

private:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> handleImage;
    engine::Color backgroundDefaultColor;
    engine::Color handleDefaultColor;
    engine::Ref<engine::Toggle> toggle;
    engine::Vector2 handlePosition;
};
