/*
 * Copies the chosen boss into GlobalData and raises OnMoveToPlay last, so its listeners find mode,
 * level and boss already set; a null boss changes nothing.
 */
#include "home/bosses/BossFight.h"

#include "profile/tables/LevelBossSetUp.h"

#include "framework/GameEvent.h"

#include "battle/GlobalData.h"

void BossFight::Start(const std::shared_ptr<LevelBossSetUp>& boss) {
    if (!boss)
        return;
    GlobalData::gameMode = GameMode::BossWorld;
    GlobalData::levelToPlay = boss->level;
    GlobalData::bossToFight = boss->bossId;
    GlobalData::LevelBossSetUp = boss;
    GlobalData::levelUnlockNextBoss = boss->levelUnlock;
    GameEvent::OnMoveToPlay.Invoke();
}
