#include "tests/home/HomeFixture.h"

#include "home/levelmap/CellTageLevel.h"
#include "home/levelmap/MapLevelUI.h"
#include "home/levelmap/NodeLevel.h"
#include "home/levelmap/PopupSelectLevel.h"
#include "home/levelmap/StageLeveControler.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "profile/tables/LevelConfig.h"

#include "framework/GameEvent.h"

#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

#include <memory>
#include <vector>

namespace {

using hometest::HomeTest;

constexpr const char* kMap = "PopupManager/PopupSelectMap/Panel/Map/";

void Reach(std::int32_t level, int stars = 2) {
    User& user = User::Instance();
    user.Item(ItemID::PlayingLevel) = level;
    auto& list = user.ListStarLevel();
    list.clear();
    for (std::int32_t l = 0; l <= level; ++l)
        list.push_back(std::make_shared<StarLevel>(StarLevel{l, l < level ? stars : 0}));
}

PopupSelectLevel* OpenMap(railfort::testing::StartedGame&) {
    PopupManager::Instance()->OpenPopup(PopupID::PopupSelectMap);
    auto* popup = PopupManager::Instance()->GetPopup(PopupID::PopupSelectMap);
    return popup ? popup->GetComponent<PopupSelectLevel>() : nullptr;
}

// Labels run "1" to "5", a mini boss, "6" to "10" and a boss per chapter, numbered on across
// chapters; a node opens up to the reached level, and the map opens on chapter 0 or 1.
TEST_F(HomeTest, MapLabelsLocksAndOpeningChapter) {
    const std::vector<std::pair<std::int32_t, const char*>> labels{
        {0, "1"},   {4, "5"},          {5, "Mini Boss"}, {6, "6"},   {10, "10"},  {11, "Boss"},
        {12, "11"}, {17, "Mini Boss"}, {23, "Boss"},     {24, "21"}, {47, "Boss"}};
    for (const auto& [level, label] : labels)
        EXPECT_EQ(NodeLevel::LabelOf(level), label) << level;

    struct Case {
        std::int32_t reached;
        std::int32_t chapter;
    };
    for (const Case c : {Case{0, 0}, Case{11, 0}, Case{12, 1}, Case{14, 1}, Case{30, 1}}) {
        Reach(c.reached);
        PopupSelectLevel* map = OpenMap(*this);
        ASSERT_NE(map, nullptr);
        driver.RunSeconds(1.5);
        EXPECT_EQ(map->MapID(), c.chapter) << c.reached;
        MapLevelUI* shown = map->mapLevelUICurrent.get();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->mapID, c.chapter);
        EXPECT_EQ(shown->txtChaper->text(), "Chapter " + std::to_string(c.chapter + 1));
        for (int i = 0; i < MapLevelUI::kNodeCount; ++i) {
            NodeLevel& node = *shown->levels[i];
            EXPECT_EQ(node.level, c.chapter * 12 + i);
            EXPECT_EQ(node.txtLevel->text(), NodeLevel::LabelOf(node.level));
            const bool open = node.level <= c.reached;
            EXPECT_EQ(node.imgNode->sprite(), open ? node.nodeOn : node.nodeOff) << c.reached << " " << i;
            EXPECT_EQ(node.btnClick->onClick.GetListenerCount(), open ? 1u : 0u);
            EXPECT_EQ(node.imageBgText->gameObject().activeSelf(), (node.level + 1) % 6 != 0);
        }
        EXPECT_EQ(map->btnPre->gameObject().activeSelf(), c.chapter > 0);
        EXPECT_TRUE(map->btnNext->gameObject().activeSelf());
        map->Close();
        driver.RunSeconds(1);
    }
}

// The cleared path runs to the reached node and the path ahead from it; a chapter wholly behind
// the player is all cleared, one ahead of it all ahead.
TEST_F(HomeTest, MapPathsFollowTheReachedLevel) {
    PopupSelectLevel* map = OpenMap(*this);
    ASSERT_NE(map, nullptr);
    driver.RunSeconds(1);
    struct Case {
        int chapter;
        std::int32_t reached;
        std::size_t cleared;
        std::size_t ahead;
    };
    for (const Case c : {Case{0, 0, 0, 12}, Case{0, 3, 4, 9}, Case{0, 12, 12, 0}, Case{1, 3, 0, 12},
                         Case{1, 12, 0, 12}, Case{1, 20, 9, 4}}) {
        Reach(c.reached);
        MapLevelUI& chapter = *map->mapLevelUIList[c.chapter];
        chapter.SetUp();
        EXPECT_EQ(chapter._lineRendererOn->points().size(), c.cleared) << c.chapter << " " << c.reached;
        EXPECT_EQ(chapter._lineRendererOff->points().size(), c.ahead) << c.chapter << " " << c.reached;
    }
    // Stars come from the star list; a list that stops short leaves the rest without stars.
    Reach(5, 3);
    User::Instance().ListStarLevel().resize(2);
    MapLevelUI& first = *map->mapLevelUIList[0];
    first.SetUp();
    EXPECT_EQ(first.levels[1]->imagesStarNomal[2]->sprite(), first.levels[1]->imgStarTrue);
    EXPECT_EQ(first.levels[3]->imagesStarNomal[0]->sprite(), first.levels[3]->imgStarNomal);
    EXPECT_TRUE(engine::Debug::Contains("No stars are recorded for level 3", engine::LogType::Warning));
}

// The arrows slide a chapter in over a second; taps during the slide only click, and the arrows
// hide at the ends of the chapter list.
TEST_F(HomeTest, MapSlidesBetweenChapters) {
    Reach(0);
    PopupSelectLevel* map = OpenMap(*this);
    ASSERT_NE(map, nullptr);
    driver.RunSeconds(1);
    const auto last = static_cast<std::int32_t>(map->mapLevelUIList.size()) - 1;
    ASSERT_GE(last, 3) << "enough chapters for every fixed campaign level";
    Tap(std::string("PopupManager/PopupSelectMap/Panel/btnNext"));
    Tap(std::string("PopupManager/PopupSelectMap/Panel/btnNext"));
    EXPECT_EQ(map->MapID(), 1) << "the second tap came during the slide";
    EXPECT_TRUE(map->isAnimPlay);
    driver.RunSeconds(1.2);
    EXPECT_FALSE(map->isAnimPlay);
    EXPECT_EQ(map->mapLevelUICurrent.get(), map->mapLevelUIList[1].get());
    EXPECT_FALSE(map->mapLevelUIList[0]->gameObject().activeSelf());
    EXPECT_EQ(map->mapLevelUIList[1]->levels[0]->imgNode->sprite(),
              map->mapLevelUIList[1]->levels[0]->nodeOff);

    for (std::int32_t id = 2; id <= last; ++id) {
        Tap(std::string("PopupManager/PopupSelectMap/Panel/btnNext"));
        driver.RunSeconds(1.2);
    }
    EXPECT_EQ(map->MapID(), last);
    EXPECT_FALSE(map->btnNext->gameObject().activeSelf());
    map->MapID(last + 1);
    EXPECT_EQ(map->MapID(), last) << "a chapter the map lacks is refused";
    EXPECT_TRUE(engine::Debug::Contains("The level map has no chapter " + std::to_string(last + 1),
                                        engine::LogType::Warning));

    // Hidden mid-slide, the slide ends, and the map answers its arrows when shown again.
    Tap(std::string("PopupManager/PopupSelectMap/Panel/btnPre"));
    map->gameObject().SetActive(false);
    EXPECT_FALSE(map->isAnimPlay);
    map->OnShow();
    driver.RunSeconds(1.5);
    EXPECT_EQ(map->MapID(), 0);
    EXPECT_FALSE(map->isAnimPlay);
}

// A reached level picked on the map is played: its row is the battle's, the pick's flag is spent
// by the load, and the home face comes back showing no battle on the next load.
TEST_F(HomeTest, MapReplaysAReachedLevel) {
    Reach(5);
    GlobalData::gameMode = GameMode::Normal;
    ASSERT_NE(OpenMap(*this), nullptr);
    driver.RunSeconds(1);
    Tap(std::string(kMap) + "Chapter1/Node4");
    EXPECT_EQ(GlobalData::levelToPlay, 3);
    EXPECT_EQ(user().Item(ItemID::IsAutoPlay), 1);
    driver.RunSeconds(6);
    GameManager* director = GameManager::Instance();
    ASSERT_NE(director, nullptr);
    ASSERT_NE(LevelConfig::instance.get(), nullptr);
    EXPECT_EQ(director->levelPlaying, LevelConfig::instance->levelSetUps[3]);
    EXPECT_EQ(user().Item(ItemID::IsAutoPlay), 0);
    EXPECT_EQ(user().Item(ItemID::PlayingLevel), 5);
}

// The strip shows the five stages of the reached level's group, the boss on every fifth; the
// director's map index swaps the two map icons.
TEST_F(HomeTest, StageStripShowsTheGroupOfFive) {
    struct Case {
        std::int32_t reached;
        std::int32_t first;
    };
    engine::GameObject& strip = engine::Templates::Build("StageLeveControler", &popups().transform());
    auto* control = strip.GetComponent<StageLeveControler>();
    ASSERT_NE(control, nullptr);
    for (const Case c : {Case{7, 6}, Case{0, 1}, Case{4, 1}}) {
        Reach(c.reached);
        strip.SetActive(false);
        strip.SetActive(true);
        for (int k = 0; k < 5; ++k) {
            CellTageLevel& cell = *control->cells[k];
            const std::int32_t s = c.first + k;
            EXPECT_EQ(cell.stage, s);
            const engine::Sprite* expected = s <= c.reached       ? cell.spriteLevelDone
                                             : s == c.reached + 1 ? cell.spriteLevelStart
                                                                  : cell.spriteLevelNext;
            EXPECT_EQ(cell.imgStageLevel->sprite(), expected) << c.reached << " stage " << s;
            EXPECT_EQ(cell.imgIconBoss->gameObject().activeSelf(), s % 5 == 0);
        }
    }
    GameEvent::OnSetMap.Invoke(1);
    EXPECT_EQ(control->currentMap->sprite(), control->mapsIcon[1]);
    EXPECT_EQ(control->nextMap->sprite(), control->mapsIcon[0]);
    GameEvent::OnSetMap.Invoke(0);
    EXPECT_EQ(control->currentMap->sprite(), control->mapsIcon[0]);
}

} // namespace
