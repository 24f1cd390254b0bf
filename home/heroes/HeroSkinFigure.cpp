/*
 * Gathers the skin names of a skeleton figure into the caller's two lists and dresses the figure
 * in the first hero skin that matches a text.
 */
#include "home/heroes/HeroSkinFigure.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"

namespace HeroSkinFigure {

void Wear(engine::SkeletonGraphic* figure, const std::string& text, std::vector<std::string>& skins,
          std::vector<std::string>& heroSkins) {
    // Cleared before the figure is checked, so a missing or invalid figure leaves both lists empty
    // instead of holding names from an earlier call.
    skins.clear();
    heroSkins.clear();
    if (!figure || !figure->valid())
        return;
    for (const auto& skin : figure->skeletonData()->skins)
        if (skin && !skin->name().empty())
            skins.push_back(skin->name());
    for (const std::string& name : skins)
        if (name.starts_with(kHeroSkinPrefix))
            heroSkins.push_back(name);
    for (const std::string& name : heroSkins) {
        // An empty text is found in every name, so it selects the first hero skin.
        if (name.find(text) == std::string::npos)
            continue;
        figure->skeleton().SetSkin(name);
        figure->skeleton().SetSlotsToSetupPose();
        return;
    }
}

} // namespace HeroSkinFigure
