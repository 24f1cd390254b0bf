/*
 * Numbers the cells from the start of the block of five around the reached level, and swaps the
 * two map icons when a map is announced while the strip is enabled.
 */
#include "home/levelmap/StageLeveControler.h"

#include "home/levelmap/CellTageLevel.h"

#include "profile/User.h"

#include "framework/GameEvent.h"

#include "engine/ui/Image.h"

void StageLeveControler::OnEnable() {
    GameEvent::OnSetMap.RemoveListener(this, &StageLeveControler::OnSetMap);
    GameEvent::OnSetMap.AddListener(this, &StageLeveControler::OnSetMap);
    SetUp();
}

void StageLeveControler::OnDisable() {
    GameEvent::OnSetMap.RemoveListener(this, &StageLeveControler::OnSetMap);
}

void StageLeveControler::SetUp() {
    const std::int32_t reached = User::Instance().Item(ItemID::PlayingLevel);
    // Levels count from 0 and cells from 1: reached 7 gives 7 - 2 + 1 = 6, and reached 4 still
    // gives 1.
    const std::int32_t first = reached - reached % 5 + 1;
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (CellTageLevel* cell = cells[k].get())
            cell->SetUp(first + static_cast<std::int32_t>(k));
}

void StageLeveControler::OnSetMap(std::int32_t map) {
    const bool first = map == 0;
    if (currentMap)
        currentMap->SetSprite(mapsIcon[first ? 0 : 1]);
    if (nextMap)
        nextMap->SetSprite(mapsIcon[first ? 1 : 0]);
}
