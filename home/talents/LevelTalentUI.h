/*
 * A row of the talent tree that hands its talents to its cells by position and can be highlighted
 * on request.
 */
#pragma once

#include "home/talents/TalentTableData.h"

#include "framework/content/Item.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ItemTalent;

// One row of the talent tree.
class LevelTalentUI final : public Mirel_Game::Item {
public:
    // Slots 0 to 2 are normal, 3 is special.
    std::vector<engine::Ref<ItemTalent>> itemTalents;
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::GameObject> bg;
    LevelTalentData levelTalentData;

    void Awake() override;
    void SetUp(const LevelTalentData& row);
    void ShowHighlight();
};
