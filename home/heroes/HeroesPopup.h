#pragma once

#include "home/heroes/HeroSelect.h"
#include "home/heroes/SkinManager.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonGraphic;
class Transform;
} // namespace engine

// The owned character skins and a large figure of one crew slot's current skin.
class HeroesPopup final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::string dataAsset;
    std::vector<std::string> skins;
    std::vector<std::string> skinsNV;
    engine::Ref<engine::Transform> groupSkin;
    HeroSelect heroSelect = HeroSelect::Player;
    SkinData skinTemp;
    // The entry of the slot being shown.
    static inline SkinData currentSkin;

    void OnEnable() override;
    void OnDisable() override;

    // Shows the first character skin whose name contains the text.
    void SetSkin(const std::string& text);
    void OnSelectHero(HeroSelect slot);
    static ItemID SlotSkin(HeroSelect slot);
};
