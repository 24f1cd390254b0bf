#include "../CarFixture.h"

#include "battle/allies/plane/Boom.h"
#include "battle/allies/plane/PlaneControler.h"

#include "framework/content/Content.h"
#include "framework/content/ILiveContent.h"

#include "engine/pool/ObjectPool.h"

#include <set>
#include <utility>

using namespace cartest;

namespace {

// A bomb that hangs where it was dropped until the test ends it, so the drops can be measured and
// the plane's last bomb outlives its run unless the test says otherwise.
engine::TemplateRegistration bombTemplate("TestBomb", [](engine::GameObject& root) {
    root.AddComponent<Mirel_Game::Item>()->id = ItemID::boom;
});

struct Drop {
    int frame;
    engine::Vector3 at;
};

class PlaneTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        // Ahead of the game's own bomb, so it is the one spawned.
        auto* registry = Talven::GameCore::Content::main.get();
        registry->cItems.insert(registry->cItems.begin(),
                                Talven::GameCore::Content::Item(&engine::Templates::Get("TestBomb")));
        registry->Initialize();
    }

    PlaneControler& Plane() {
        auto* plane = dynamic_cast<PlaneControler*>(Talven::GameCore::ContentPoolable::Emit(ItemID::plane1));
        EXPECT_NE(plane, nullptr);
        plane->transform().SetPosition({-10.f, 12.f, 0.f});
        return *plane;
    }

    // Frames until the plane has gone, noting every new bomb spawn with where it appeared.
    std::vector<Drop> Fly(PlaneControler& plane, int maxFrames = 700) {
        std::vector<Drop> drops;
        std::set<std::pair<const void*, uint32_t>> seen;
        for (int frame = 1; frame <= maxFrames && plane.isAlive(); ++frame) {
            driver.StepFrames(1);
            for (const auto& live : Talven::GameCore::ILiveContent::all) {
                auto* item = dynamic_cast<Mirel_Game::Item*>(live.get());
                if (!item || item->id != ItemID::boom)
                    continue;
                if (seen.insert({item, item->life().spawn}).second)
                    drops.push_back({frame, item->transform().position()});
            }
        }
        return drops;
    }
};

int LiveBombs() {
    int n = 0;
    for (const auto& live : Talven::GameCore::ILiveContent::all)
        if (auto* item = dynamic_cast<Mirel_Game::Item*>(live.get()); item && item->id == ItemID::boom)
            ++n;
    return n;
}

} // namespace

// One flight drops exactly 20 bombs at its drop point: the first 0.1 s after it appears (1 s in the
// boss mode), then one every 0.15 s (0.1 s), 3 units apart at 20 units a second (2 units).
TEST_F(PlaneTest, TwentyBombsOnTime) {
    struct Case {
        GameMode mode;
        float first;
        float between;
    };
    for (const Case c : {Case{GameMode::Normal, 0.1f, 0.15f}, Case{GameMode::BossWorld, 1.f, 0.1f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GlobalData::gameMode = c.mode;
        PlaneControler& plane = Plane();
        const engine::Vector3 start = plane.transform().position();
        const std::vector<Drop> drops = Fly(plane);
        ASSERT_EQ(drops.size(), 20u);
        const float frame = 1.f / 60.f;
        EXPECT_NEAR(drops.front().frame * frame, c.first, 1.5f * frame);
        for (size_t i = 1; i < drops.size(); ++i) {
            const float gap = static_cast<float>(drops[i].frame - drops[i - 1].frame) * frame;
            EXPECT_GE(gap, c.between - 1e-4f);
            EXPECT_LE(gap, c.between + frame + 1e-4f);
        }
        EXPECT_NEAR(drops.front().at.y, start.y - 0.7f, 1e-4f);
        const float spacing = (drops.back().at.x - drops.front().at.x) / 19.f;
        EXPECT_NEAR(spacing, 20.f * c.between, 20.f * frame);
        EXPECT_FALSE(plane.isAlive());
        // Back in its pool for the next card, not destroyed.
        EXPECT_EQ(engine::ObjectPool::StoredCount(*plane.original()), 1);
        for (const auto& live : std::vector(Talven::GameCore::ILiveContent::all))
            live->Kill();
    }
}

// The plane ends its run by taking back its last bomb, but only the bomb it dropped: one that fell
// on its own and was dropped again by a later plane belongs to that plane now.
TEST_F(PlaneTest, TheRunEndsWithItsOwnLastBombOnly) {
    PlaneControler& plane = Plane();
    Fly(plane);
    EXPECT_EQ(LiveBombs(), 19) << "the last of the 20 is taken back";

    PlaneControler& second = Plane();
    while (second.bombsDropped() < 20)
        driver.StepFrames(1);
    Mirel_Game::Item* last = nullptr;
    for (const auto& live : Talven::GameCore::ILiveContent::all)
        if (auto* item = dynamic_cast<Mirel_Game::Item*>(live.get()); item && item->id == ItemID::boom)
            last = item;
    ASSERT_NE(last, nullptr);
    last->Kill();
    Mirel_Game::Item* again = Talven::GameCore::ContentPoolable::Emit(ItemID::boom);
    ASSERT_EQ(again, last) << "the pool hands the same copy out again";
    Fly(second);
    EXPECT_FALSE(second.isAlive());
    EXPECT_TRUE(again->isAlive()) << "a later spawn of the copy is left alone";
}

// Boom's hook wears 10 off its health a call and sends it back to its pool once spent.
TEST_F(PlaneTest, BoomWearsDown) {
    engine::GameObject* go = engine::GameObject::Create("Boom");
    auto* boom = go->AddComponent<Boom>();
    boom->bulletHealth = 25.f;
    boom->BoomKill();
    boom->BoomKill();
    EXPECT_FLOAT_EQ(boom->bulletHealth, 5.f);
    EXPECT_TRUE(boom->isAlive());
    boom->BoomKill();
    EXPECT_FALSE(boom->isAlive());
    EXPECT_FLOAT_EQ(boom->bulletCurrentDamage, 20.f);
}
