#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonGraphic;
}

// Presents a hero skin just unlocked, worn by the hero figure.
class PopupNewUnlockSkin final : public Vardo::Core::Popup {
public:
    // The hero figure's skeleton data (data/Skeleton/<name>.json).
    static constexpr const char* kHeroFigure = "Hero";

    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> skins;
    std::vector<std::string> skinsNV;

    // Puts on the first hero skin whose name holds `skinUnlock` (an item id's name); with none,
    // the figure stays as it was.
    void SetData(const std::string& skinUnlock);
};
