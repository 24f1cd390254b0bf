#pragma once

#include "battle/CarFixture.h"

#include "enemies/EnemyBase.h"

#include "battle/characters/CharacterAnim.h"

#include <array>
#include <vector>

namespace bosstest {

constexpr float kFrame = 1.f / 60.f;

constexpr std::array kKillCounters = {ItemID::Kill100Zombies,  ItemID::Kill400Zombies,
                                      ItemID::Kill1000Zombies, ItemID::Kill1500Zombies,
                                      ItemID::Kill3000Zombies, ItemID::Kill5000Zombies};

// A boss battle's stage: the boss mode at a boss level, a standing car, and bosses spawned the way
// the director spawns the chosen one.
class BossTest : public cartest::CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        GlobalData::gameMode = GameMode::BossWorld;
        GlobalData::levelToPlay = 2;
        // The director of a bare stage does not start its battle: its count of deaths is bound here.
        died = GameEvent::OnEnemyDie.AddListener([this](EnemyBase* e) { director->OnEnemyDie(e); });
    }

    void TearDown() override {
        GameEvent::OnEnemyDie.RemoveListener(died);
        GlobalData::gameMode = GameMode::Normal;
        GlobalData::levelToPlay = 0;
        GlobalData::bossToFight = ItemID::None;
    }

    TrainManager& StandingCar() {
        TrainManager& c = Car(100000.f);
        c.IsMoving = false;
        c.transform().SetPosition({-6.f, -12.f, 0.f});
        return c;
    }

    // The director's own spawn of the chosen boss; its first frame has run.
    template <class T> T& Boss(ItemID id) {
        GlobalData::bossToFight = id;
        director->SpawnBoss();
        auto* boss = dynamic_cast<T*>(director->listEnemy.back().get());
        EXPECT_NE(boss, nullptr) << ToString(id);
        driver.StepFrames(1);
        return *boss;
    }

    // Frames until the enemy leaves `state`, at most `limit`.
    int FramesIn(EnemyBase& enemy, EnemyState state, int limit) {
        int frames = 0;
        while (enemy.enemyState == state && frames < limit) {
            driver.StepFrames(1);
            ++frames;
        }
        return frames;
    }

    static float Clip(EnemyBase& e, AnimID id, float speed) {
        AnimData* data = e.anim->GetAnimData(id, speed);
        return data ? data->duration : 0.f;
    }

    // The live copies of that kind.
    template <class T> static std::vector<T*> Live() {
        std::vector<T*> out;
        for (const auto& copy : Talven::GameCore::ILiveContent::all)
            if (auto* t = dynamic_cast<T*>(copy.get()))
                out.push_back(t);
        return out;
    }

    engine::Event<EnemyBase*>::Token died{};

    static int Kills() {
        int sum = 0;
        for (ItemID counter : kKillCounters)
            sum += User::Instance().Item(counter);
        return sum;
    }
};

} // namespace bosstest
