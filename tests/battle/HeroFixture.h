#pragma once

#include "CarFixture.h"

#include "battle/heroes/BotController.h"
#include "battle/heroes/PlayerCharacterController.h"
#include "battle/heroes/states/CharFindingTargetState.h"

#include <vector>

namespace herotest {

// The car's stage with crew members emitted as the car emits them, and enemies the director lists.
class HeroTest : public cartest::CarTest {
protected:
    BotController& Bot(ItemID id = ItemID::bot_pistol_1, engine::Vector3 at = {}) {
        auto* bot = dynamic_cast<BotController*>(Talven::GameCore::ContentPoolable::Emit(id));
        EXPECT_NE(bot, nullptr);
        bot->transform().SetPosition(at);
        return *bot;
    }

    // A bot on the lookout, with the director's list holding enemies at those points (in order).
    BotController& Hunting(const std::vector<engine::Vector3>& enemies, float range = 10.f) {
        for (engine::Vector3 p : enemies)
            Chaser(p);
        BotController& bot = Bot();
        bot.botDetectRange = range;
        bot.ChangeState<CharFindingTargetState>();
        return bot;
    }

    EnemyBase& Chaser(engine::Vector3 at) {
        EnemyBase& e = Enemy(at);
        e.enemyState = EnemyState::FollowCar;
        director->enemiesCurrentAmount = static_cast<std::int32_t>(director->listEnemy.size());
        return e;
    }
};

} // namespace herotest
