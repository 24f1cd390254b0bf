// "boss NAME" for scripted runs: starts a boss battle against that boss, as the boss selection
// does, by setting the mode and the boss and reloading the game scene.
#include "battle/GlobalData.h"

#include "framework/Loader.h"

#include "profile/ItemID.h"
#include "profile/ItemType.h"
#include "profile/tables/LevelConfig.h"

#include "engine/core/SceneManager.h"
#include "engine/runtime/ScriptRunner.h"

#include <algorithm>

namespace {

// Accepts an id from either group: those listed in ItemType::BossNormal(), or those numbered from
// boss_world_1 up to but not including boss_world_end, so the end marker itself is refused.
bool IsBoss(ItemID id) {
    const auto& stage = ItemType::BossNormal();
    const int n = static_cast<int>(id);
    return std::ranges::find(stage, id) != stage.end() ||
           (n >= static_cast<int>(ItemID::boss_world_1) && n < static_cast<int>(ItemID::boss_world_end));
}

engine::ScriptCommandRegistration bossCommand("boss", [](const std::string& name) -> std::string {
    const std::optional<ItemID> id = ItemIDFromName(name);
    if (!id || !IsBoss(*id))
        return "'" + name + "' is not a boss";
    if (!LevelConfig::instance)
        return "there is no game scene to start a boss battle from";
    // Cleared first, so that a boss with no matching set-up starts at level 1 with a null set-up
    // instead of inheriting the previous battle's.
    GlobalData::LevelBossSetUp = nullptr;
    GlobalData::levelToPlay = 1;
    // The loop runs on after a match, so if two set-ups name the same boss, the later one wins.
    for (const auto& setUp : LevelConfig::instance->levelBossSetUps)
        if (setUp && setUp->bossId == *id) {
            GlobalData::LevelBossSetUp = setUp;
            GlobalData::levelToPlay = setUp->level;
            GlobalData::levelUnlockNextBoss = setUp->levelUnlock;
        }
    GlobalData::bossToFight = *id;
    GlobalData::gameMode = GameMode::BossWorld;
    if (Vardo::Core::Loader* loader = Vardo::Core::Loader::Instance())
        loader->LoadScene("GameScene");
    else
        engine::SceneManager::LoadSceneAsync("GameScene");
    // An empty reply means the battle was requested; the refusals above return a message instead.
    return {};
});

} // namespace
