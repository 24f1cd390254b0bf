#pragma once

#include "battle/CarFixture.h"
#include "battle/bullets/BulletBase.h"

#include "enemies/EnemyBase.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bullettest {

// The battle stage of the car tests, with the projectiles' templates at hand and enemies that
// stand still: a body collider on the enemy layer and plenty of health, no state.
class BulletTest : public cartest::CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        // Deaths here never end the battle.
        director->totalEnemyInLevel = 1000;
        director->enemiesCurrentAmount = 1000;
    }

    template <class T> T& Emit(ItemID id, engine::Vector3 at = {}) {
        auto* shot = dynamic_cast<T*>(Talven::GameCore::ContentPoolable::Emit(id));
        EXPECT_NE(shot, nullptr) << ToString(id);
        shot->transform().SetPosition(at);
        return *shot;
    }

    EnemyBase& Target(engine::Vector3 at, float health = 1000.f, TypeEnemy type = TypeEnemy::Enemy_Basic) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->setTag("Enemy");
        go->setLayer(engine::LayerMask::NameToLayer("Enemy"));
        go->transform().SetPosition(at);
        auto* body = go->AddComponent<engine::CapsuleCollider2D>();
        body->SetIsTrigger(true);
        body->SetSize({1.f, 2.f});
        auto* enemy = go->AddComponent<EnemyBase>();
        enemy->capsuleCollider2D = body;
        enemy->typeEnemy = type;
        enemy->healthBase = health;
        enemy->health = health;
        director->listEnemy.push_back(enemy);
        return *enemy;
    }

    static int LiveCount(ItemID id) {
        return static_cast<int>(
            std::ranges::count_if(Talven::GameCore::ILiveContent::all, [id](const auto& c) {
                auto* item = dynamic_cast<Mirel_Game::Item*>(c.get());
                return item && item->id == id && item->isAlive();
            }));
    }
};

} // namespace bullettest
