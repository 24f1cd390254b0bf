#pragma once

#include <string>
#include <vector>

namespace engine {
class SkeletonGraphic;
}

// A hero figure of the home screens wearing a skin chosen by its item id's name.
namespace HeroSkinFigure {

// Hero skins are the figure's skins whose names start with this (case-sensitive).
inline constexpr const char* kHeroSkinPrefix = "Char";

// Lists every skin of the figure in `skins` and the hero skins in `heroSkins`, then puts the first
// hero skin whose name contains `text` on the figure, its slots back in the set-up pose. With no
// such skin, or no usable figure, the figure stays as it was.
void Wear(engine::SkeletonGraphic* figure, const std::string& text, std::vector<std::string>& skins,
          std::vector<std::string>& heroSkins);

} // namespace HeroSkinFigure
