#pragma once

#include "profile/ItemID.h"
#include "profile/records/GameMode.h"
#include "profile/tables/LevelBossSetUp.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

// The scene's record of the battle chosen on the home face. The mode and the level to play are
// static: they are what survives the reload of the game scene between home and battle.
class GlobalData final : public engine::Behaviour {
public:
    static inline GameMode gameMode = GameMode::Home;
    static inline engine::Ref<GlobalData> instance;
    // 0-based campaign level; also the row of the campaign reward and drop tables.
    static inline std::int32_t levelToPlay = 0;

    // Static: the home face reads it after the reload that the defeat popup starts.
    static inline bool isOpenUpgrade = false;
    // Static like the mode: the boss chosen on the home face is fought after the scene reloads.
    static inline ItemID bossToFight = ItemID::None;
    static inline std::int32_t levelUnlockNextBoss = 0;
    static inline std::shared_ptr<::LevelBossSetUp> LevelBossSetUp;

    void Awake() override { instance = this; }
};
