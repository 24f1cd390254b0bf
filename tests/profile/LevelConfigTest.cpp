/*
 * Checks the level tables held by a LevelConfig component: the authored content, the row picked
 * for a player's progress, and the redraw of enemy ids once that progress passes the authored
 * levels. The fixture puts the component on a new scene object, and the tests read or change its
 * tables through the returned reference. Redrawn ids are random, so the tests ask which list an id
 * belongs to and not which id it is. The last test covers how a boss row swaps the skeleton of a
 * figure on a canvas.
 */
#include "profile/tables/LevelConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "profile/ItemType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

bool In(const std::vector<ItemID>& list, ItemID id) {
    return std::ranges::find(list, id) != list.end();
}

// A scene object holding the tables, gone again with the run at the end of the test.
class LevelConfigTest : public ::testing::Test {
protected:
    // The next test creates its own component and expects the instance pointer to name it, so
    // nothing of this scene may linger.
    void TearDown() override { engine::Runtime::Shutdown(); }

    // The tables can be read as soon as the component is added. The check on the instance is an
    // EXPECT because ASSERT macros need a function that returns void. The reference is good only
    // until the teardown ends the scene.
    static LevelConfig& SceneLevelConfig() {
        auto* config = engine::GameObject::Create("LevelConfig")->AddComponent<LevelConfig>();
        EXPECT_EQ(LevelConfig::instance.get(), config);
        return *config;
    }
};

TEST_F(LevelConfigTest, AuthoredCampaignUsesRealEnemiesAndBosses) {
    const LevelConfig& config = SceneLevelConfig();
    ASSERT_GE(config.levelSetUps.size(), 45u);
    bool anyBoss = false;
    for (const auto& level : config.levelSetUps) {
        ASSERT_FALSE(level->waveSetups.empty());
        for (const WaveSetup& wave : level->waveSetups) {
            // A list may hold more ids than the wave's amount but not fewer. The ids beyond the
            // amount are checked below as well.
            ASSERT_GE(wave.enemyID.size(), static_cast<std::size_t>(wave.enemyAmount));
            for (const ItemID id : wave.enemyID) {
                EXPECT_TRUE(In(ItemType::Enemies(), id) || In(ItemType::BossNormal(), id)) << ToString(id);
                anyBoss = anyBoss || In(ItemType::BossNormal(), id);
            }
        }
    }
    // The loop above would also accept a campaign made of ordinary enemies alone, so the flag
    // demands at least one boss somewhere.
    EXPECT_TRUE(anyBoss);

    ASSERT_EQ(config.levelSetUpsCollect.size(), 1u);
    for (const WaveSetup& wave : config.levelSetUpsCollect[0]->waveSetups) {
        // The list must be exactly as long as the amount here, unlike in the campaign rows, and
        // hold nothing but the gold enemy.
        EXPECT_EQ(wave.enemyID,
                  std::vector<ItemID>(static_cast<std::size_t>(wave.enemyAmount), ItemID::enemy_gold_1));
    }

    ASSERT_EQ(config.levelBossSetUps.size(), 9u);
    EXPECT_EQ(config.levelBossSetUps[0]->bossId, ItemID::boss_train);
    // Rows follow their index. Row 2 must have level 3, the pass id two after boss1Pass, and the
    // boss of row 1 as preBoss. The first row has no predecessor and says None, so inserting or
    // reordering rows means updating these links.
    for (std::size_t i = 0; i < config.levelBossSetUps.size(); ++i) {
        const LevelBossSetUp& boss = *config.levelBossSetUps[i];
        EXPECT_EQ(boss.level, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(boss.isPass,
                  static_cast<ItemID>(static_cast<int>(ItemID::boss1Pass) + static_cast<int>(i)));
        EXPECT_EQ(boss.preBoss, i == 0 ? ItemID::None : config.levelBossSetUps[i - 1]->bossId);
    }
}

// One lookup: the level reached, the level chosen, the index of the row expected back, and whether
// its waves should have been redrawn.
struct CampaignCase {
    std::int32_t playingLevel;
    std::int32_t levelToPlay;
    std::size_t row;
    bool redrawn;
};

void PrintTo(const CampaignCase& c, std::ostream* os) {
    *os << "reached " << c.playingLevel << " chosen " << c.levelToPlay;
}

// Joins the scene fixture with parameters through WithParamInterface. TestWithParam would bring in
// the Test base a second time, next to the one LevelConfigTest already has.
class CampaignLookup : public LevelConfigTest, public ::testing::WithParamInterface<CampaignCase> {};

TEST_P(CampaignLookup, PicksTheRowAndRedrawsPastTheAuthoredLevels) {
    const CampaignCase& c = GetParam();
    // A fixed seed makes a failing draw repeatable. The checks below hold for whichever member of
    // the right list is drawn.
    engine::Random::InitState(7);
    LevelConfig& config = SceneLevelConfig();
    // Mark every row so a redraw shows: ids outside the random lists never come back from it.
    for (const auto& level : config.levelSetUps) {
        for (WaveSetup& wave : level->waveSetups) {
            std::ranges::fill(wave.enemyID, ItemID::enemy_gold_1);
        }
    }
    const auto chosen = config.CampaignSetUp(c.playingLevel, c.levelToPlay);
    // Compares pointers, so the result is the table's own row and not a copy. A redraw therefore
    // changes the table itself, and the marks set above are overwritten in place.
    ASSERT_EQ(chosen, config.levelSetUps[c.row]);
    for (const WaveSetup& wave : chosen->waveSetups) {
        for (std::size_t k = 0; k < wave.enemyID.size(); ++k) {
            const ItemID id = wave.enemyID[k];
            // Three outcomes per slot. Rows that are not redrawn, and slots at or beyond the
            // amount, keep their mark. In a redrawn row a wave of one gets a boss, and a larger
            // wave gets ordinary enemies.
            if (!c.redrawn || k >= static_cast<std::size_t>(wave.enemyAmount)) {
                EXPECT_EQ(id, ItemID::enemy_gold_1);
            } else if (wave.enemyAmount == 1) {
                EXPECT_TRUE(In(ItemType::BossNormal(), id)) << ToString(id);
            } else {
                EXPECT_TRUE(In(ItemType::Enemies(), id)) << ToString(id);
            }
        }
    }
}

// Up to a reached level of 44 the chosen level is the row, so 44 with 12 gives row 12. Beyond that
// the choice no longer counts: 50 with 3 gives row 43, the same as 45 with 45, while 49 and 54
// both give row 44.
INSTANTIATE_TEST_SUITE_P(Levels, CampaignLookup,
                         ::testing::Values(CampaignCase{0, 0, 0, false}, CampaignCase{44, 12, 12, false},
                                           CampaignCase{44, 44, 44, false}, CampaignCase{45, 45, 43, true},
                                           CampaignCase{49, 49, 44, true}, CampaignCase{50, 3, 43, true},
                                           CampaignCase{54, 54, 44, true}),
                         [](const auto& info) {
                             return "Reached" + std::to_string(info.param.playingLevel) + "Chosen" +
                                    std::to_string(info.param.levelToPlay);
                         });

// The redraw fills only slots that exist and lie within the amount. Amount 2 with three ids leaves
// the third as None, amount 5 with one id fills that one, and an empty list stays empty even for a
// boss wave.
TEST(LevelConfigRedraw, KeepsListsThatAreLongerOrShorterThanTheAmount) {
    LevelSetUp level;
    level.waveSetups.push_back({EnemyType::Enemy_1, 2, {ItemID::None, ItemID::None, ItemID::None}});
    level.waveSetups.push_back({EnemyType::Enemy_1, 5, {ItemID::None}});
    level.waveSetups.push_back({EnemyType::Boss, 1, {}});
    LevelConfig::RedrawWaves(level);
    EXPECT_EQ(level.waveSetups[0].enemyID.size(), 3u);
    EXPECT_EQ(level.waveSetups[0].enemyID[2], ItemID::None);
    EXPECT_TRUE(In(ItemType::Enemies(), level.waveSetups[1].enemyID[0]));
    EXPECT_TRUE(level.waveSetups[2].enemyID.empty());
}

// Tries the first index off either end of the table. The reached level of 3 keeps the lookup on
// the chosen level, since a higher one could replace it with a row that exists.
TEST_F(LevelConfigTest, MissingRowGivesNothing) {
    LevelConfig& config = SceneLevelConfig();
    EXPECT_EQ(config.CampaignSetUp(3, -1), nullptr);
    EXPECT_EQ(config.CampaignSetUp(3, static_cast<std::int32_t>(config.levelSetUps.size())), nullptr);
}

TEST_F(LevelConfigTest, ABossGivesAFigureItsSkeletonAfresh) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* cell = engine::GameObject::Create("SkeletonGraphic", &canvas->transform());
    cell->AddComponent<engine::RectTransform>();
    auto* figure = cell->AddComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(figure->SetSkeletonData("TestFigure"));
    // A running track is set up first, so that its absence after the swap proves the figure was
    // rebuilt. The boss uses the same skeleton name, which means the name alone could not show it.
    figure->animationState().SetAnimation(0, "run", true);

    LevelBossSetUp boss;
    boss.newSkeletonData = "TestFigure";
    ASSERT_TRUE(boss.ChangeSkeletonDataAsset(*figure));
    EXPECT_EQ(figure->skeletonData()->name, "TestFigure");
    EXPECT_EQ(figure->animationState().GetCurrent(0), nullptr) << "the figure is rebuilt without its tracks";

    boss.newSkeletonData = "no_such_boss";
    EXPECT_FALSE(boss.ChangeSkeletonDataAsset(*figure));
}

} // namespace
