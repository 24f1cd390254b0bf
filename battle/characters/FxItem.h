#pragma once

#include "framework/content/Item.h"

#include <string>
#include <vector>

// A pooled visual effect started by a clip or by the game; it may play one of its sounds as it
// starts.
class FxItem : public Mirel_Game::Item {
public:
    std::string sortingGroup;
    std::vector<std::string> clips;

    void Initialize() override;
    // Fills an empty sorting group from the effect's renderer and drops empty sound names.
    void OnValidate();
};
