#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// The talent tree: rebuilt at every show, its rows destroyed at close.
class PopupTalent final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::RectTransform> group;
    // The running numbers of the next normal and special talents, while the rows are built.
    static inline std::int32_t indexTalent = 1;
    static inline std::int32_t indexTalentSpecial = 1;

    void OnShow() override;
    void Close() override;
};
