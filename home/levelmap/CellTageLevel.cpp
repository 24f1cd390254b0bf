/*
 * Dresses one cell of the stage strip by comparing its stage number with the level reached in the
 * profile.
 */
#include "home/levelmap/CellTageLevel.h"

#include "profile/User.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// With 7 reached, stage 7 shows as done, 8 as the one to start and 9 as still ahead. Stage 0 is
// excluded from the boss test because 0 % 5 is 0 too.
void CellTageLevel::SetUp(std::int32_t value) {
    stage = value;
    const std::int32_t reached = User::Instance().Item(ItemID::PlayingLevel);
    if (imgStageLevel) {
        if (stage <= reached)
            imgStageLevel->SetSprite(spriteLevelDone);
        else if (stage == reached + 1)
            imgStageLevel->SetSprite(spriteLevelStart);
        else
            imgStageLevel->SetSprite(spriteLevelNext);
    }
    if (imgIconBoss)
        imgIconBoss->gameObject().SetActive(stage != 0 && stage % 5 == 0);
}
