// The templates of the level map popup and of the stage strip.

#include "home/HomeColors.h"
#include "home/levelmap/CellTageLevel.h"
#include "home/levelmap/MapLevelUI.h"
#include "home/levelmap/NodeLevel.h"
#include "home/levelmap/PopupSelectLevel.h"
#include "home/levelmap/StageLeveControler.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

#include <string>

namespace {

using engine::RectTransform;
using engine::Vector2;

// Enough chapters for every fixed campaign level and a few past them.
constexpr int kChapterCount = 4;
constexpr Vector2 kPanelSize{1800.f, 980.f};
// Centred 50 below the panel's middle, the map leaves 80 free at the sides and at the bottom, and
// 180 at the top, where the title stands.
constexpr Vector2 kMapSize{1640.f, 720.f};
constexpr Vector2 kNodeSize{130.f, 130.f};

// The road winds left to right along the top row, then back right to left along the bottom, so
// the mini boss stands at the top's end and the boss at the bottom's.
Vector2 NodePosition(int index) {
    // Indices 0 to 5 give row 0 and 6 to 11 give row 1.
    const int row = index / 6;
    // Index 6 gets column 5, right below index 5, and index 11 gets column 0, below index 0, so
    // the road turns back without a jump.
    const int column = row == 0 ? index % 6 : 5 - index % 6;
    // Six columns 250 apart run from -625 to 625, centred on the chapter.
    const float x = -625.f + column * 250.f;
    // Even columns are raised by 45 and odd ones lowered, in both rows. Index 0 lands at (-625,
    // 195), index 1 at (-375, 105) and index 6 at (625, -215).
    const float wave = (column % 2 == 0 ? 1.f : -1.f) * 45.f;
    return {x, (row == 0 ? 150.f : -170.f) + wave};
}

// Builds one node in its locked look, with the off sprite and three unlit stars.
// NodeLevel::SetupNode later gives it a level and picks among the sprites stored here. The
// returned node lives in the chapter's object tree, and the caller keeps only a reference to it.
NodeLevel& BuildNode(RectTransform& chapter, int index) {
    RectTransform& rect =
        PopupLayout::Placed("Node" + std::to_string(index + 1), chapter, {0.5f, 0.5f}, kNodeSize);
    rect.SetAnchoredPosition(NodePosition(index));
    auto* node = rect.gameObject().AddComponent<NodeLevel>();
    // The sixth and twelfth nodes of every chapter are its bosses.
    const bool boss = (index + 1) % 6 == 0;
    // Both looks are fetched now, so that SetupNode can switch between them. The boss test uses
    // the index within the chapter, and agrees with SetupNode's test on the level because each
    // chapter starts at a multiple of twelve.
    node->nodeOn =
        engine::SpriteLibrary::Get(boss ? "Art/Home/LevelMap/BossNodeOn" : "Art/Home/LevelMap/NodeOn");
    node->nodeOff =
        engine::SpriteLibrary::Get(boss ? "Art/Home/LevelMap/BossNodeOff" : "Art/Home/LevelMap/NodeOff");
    node->imgStarTrue = engine::SpriteLibrary::Get("Art/Home/LevelMap/StarOn");
    node->imgStarNomal = engine::SpriteLibrary::Get("Art/Home/LevelMap/StarOff");
    node->imgNode = &PopupLayout::Sprite(rect, "Art/Home/LevelMap/NodeOff");
    node->btnClick = rect.gameObject().AddComponent<engine::Button>();
    node->btnClick->SetTargetGraphic(node->imgNode.get());

    // Bosses get a plate as well, but SetupNode hides it for them and shows it behind numbers
    // only.
    RectTransform& plate = PopupLayout::Placed("imageBgText", rect, {0.5f, 0.5f}, {96.f, 56.f});
    node->imageBgText = &PopupLayout::Sprite(plate, "Art/Home/LevelMap/LabelPlate");
    node->imageBgText->SetRaycastTarget(false);
    RectTransform& label = PopupLayout::Placed("txtLevel", rect, {0.5f, 0.5f}, {240.f, 60.f});
    node->txtLevel = &PopupLayout::Label(label, boss ? 34 : 38);
    node->txtLevel->SetFontStyle(engine::FontStyle::Bold);
    // A boss's name stands over its node, clear of the skull.
    if (boss) {
        label.SetAnchoredPosition({0.f, 88.f});
        node->txtLevel->SetColor(HomeColors::slate);
    }

    for (int k = 0; k < 3; ++k) {
        RectTransform& star =
            PopupLayout::Placed("star" + std::to_string(k + 1), rect, {0.5f, 0.f}, {44.f, 44.f});
        // The stars stand at x -44, 0 and 44, with the middle one 8 lower, which gives a shallow
        // arc under the node.
        star.SetAnchoredPosition({(k - 1) * 44.f, k == 1 ? -30.f : -22.f});
        engine::Image& image = PopupLayout::Sprite(star, "Art/Home/LevelMap/StarOff");
        image.SetRaycastTarget(false);
        // The order here is left to right, and RandomSetTrueStar lights images from index 0, so
        // earned stars fill up from the left.
        node->imagesStarNomal.emplace_back(&image);
    }
    return *node;
}

// The line is stretched over the whole chapter because its points are the nodes' anchored
// positions, which are measured within that same chapter. It has no points until MapLevelUI::SetUp
// sets them.
engine::UILineRenderer& BuildLine(const char* name, RectTransform& chapter, engine::Color color) {
    RectTransform& rect = PopupLayout::Stretched(name, chapter);
    auto* line = rect.gameObject().AddComponent<engine::UILineRenderer>();
    line->SetLineThickness(18.f);
    line->SetColor(color);
    return *line;
}

// Children are made from back to front: the ground, the grey line, the gold line, the title and
// then the nodes, so the road passes under the nodes.
MapLevelUI& BuildChapter(RectTransform& map, int id) {
    RectTransform& rect = PopupLayout::Stretched("Chapter" + std::to_string(id + 1), map);
    auto* chapter = rect.gameObject().AddComponent<MapLevelUI>();
    chapter->mapID = id;
    // Levels count from 0, so chapter id 2 starts at level 24. MapLevelUI::SetUp relies on this
    // being a multiple of kNodeCount.
    chapter->fromLevel = id * MapLevelUI::kNodeCount;
    // Two grounds alternate: ids 0 and 2 use Ground1, ids 1 and 3 use Ground2.
    PopupLayout::Sprite(rect, "Art/Home/LevelMap/Ground" + std::to_string(id % 2 + 1))
        .SetRaycastTarget(false);
    chapter->_lineRendererOff = &BuildLine("lineOff", rect, HomeColors::grey);
    chapter->_lineRendererOn = &BuildLine("lineOn", rect, HomeColors::gold);

    RectTransform& title = PopupLayout::Placed("txtChaper", rect, {0.5f, 1.f}, {420.f, 70.f});
    title.SetAnchoredPosition({0.f, -40.f});
    PopupLayout::Sprite(title, "Art/Home/LevelMap/ChapterPlate").SetRaycastTarget(false);
    chapter->txtChaper = &PopupLayout::Label(PopupLayout::Stretched("Text", title), 42);
    // The array index is the node's place on the road, which MapLevelUI finds again as level %
    // kNodeCount.
    for (int i = 0; i < MapLevelUI::kNodeCount; ++i)
        chapter->levels[i] = &BuildNode(rect, i);
    return *chapter;
}

// Registers the builder of the level map popup, which creates the masked map with its chapters and
// fills the references PopupSelectLevel works with. The button handlers are attached later, in
// PopupSelectLevel::Start.
engine::TemplateRegistration selectLevelTemplate("PopupSelectMap", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupSelectLevel>();
    popup->popupID = PopupID::PopupSelectMap;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, kPanelSize);
    PopupLayout::Sprite(panel, "Art/Home/LevelMap/Panel");
    RectTransform& title = PopupLayout::Placed("txtTitle", panel, {0.5f, 1.f}, {900.f, 110.f});
    title.SetAnchoredPosition({0.f, -62.f});
    PopupLayout::Label(title, 64, "LEVEL MAP");

    RectTransform& map = PopupLayout::Placed("Map", panel, {0.5f, 0.5f}, kMapSize);
    map.SetAnchoredPosition({0.f, -50.f});
    popup->mapTf = &map;
    // Chapters slide in from beside the map; only the map's window shows them.
    map.gameObject().AddComponent<engine::Mask>();
    // Each chapter's id equals its place in the list. PopupSelectLevel::SetStatus depends on that
    // when it compares the current id with the list's last index. Four chapters of twelve nodes
    // make 48 levels.
    for (int id = 0; id < kChapterCount; ++id)
        popup->mapLevelUIList.emplace_back(&BuildChapter(map, id));

    // The arrows and the close button are children of the panel, not of the map, so the map's mask
    // does not cut them off.
    RectTransform& previous = PopupLayout::Placed("btnPre", panel, {0.f, 0.5f}, {110.f, 110.f});
    previous.SetAnchoredPosition({20.f, -50.f});
    popup->btnPre = &PopupLayout::MakeButton(previous, "Art/Home/LevelMap/ArrowLeft");
    RectTransform& next = PopupLayout::Placed("btnNext", panel, {1.f, 0.5f}, {110.f, 110.f});
    next.SetAnchoredPosition({-20.f, -50.f});
    popup->btnNext = &PopupLayout::MakeButton(next, "Art/Home/LevelMap/ArrowRight");
    RectTransform& cancel = PopupLayout::Placed("btnCancel", panel, {1.f, 1.f}, {100.f, 100.f});
    cancel.SetAnchoredPosition({-30.f, -30.f});
    popup->btnCancel = &PopupLayout::MakeButton(cancel, "Art/Home/LevelMap/Close");
});

// The strip is placed by the home face; it sizes itself to its five stages and two map icons.
engine::TemplateRegistration stageStripTemplate("StageLeveControler", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({760.f, 120.f});
    auto* strip = root.AddComponent<StageLeveControler>();
    strip->mapsIcon = {engine::SpriteLibrary::Get("Art/Home/LevelMap/MapIcon1"),
                       engine::SpriteLibrary::Get("Art/Home/LevelMap/MapIcon2")};
    // The outer cells are centred at -240 and 240 and reach out to 285, so the road, which ends at
    // 280, stays just within them.
    RectTransform& road = PopupLayout::Placed("road", *rect, {0.5f, 0.5f}, {560.f, 16.f});
    PopupLayout::Sprite(road, "Art/Home/LevelMap/StageRoad").SetRaycastTarget(false);
    for (int k = 0; k < 5; ++k) {
        RectTransform& cellRect =
            PopupLayout::Placed("Stage" + std::to_string(k + 1), *rect, {0.5f, 0.5f}, {90.f, 90.f});
        // Taking k - 2 puts the third cell in the middle and the others 120 apart on both sides.
        cellRect.SetAnchoredPosition({(k - 2) * 120.f, 0.f});
        auto* cell = cellRect.gameObject().AddComponent<CellTageLevel>();
        cell->spriteLevelDone = engine::SpriteLibrary::Get("Art/Home/LevelMap/StageDone");
        cell->spriteLevelStart = engine::SpriteLibrary::Get("Art/Home/LevelMap/StageStart");
        cell->spriteLevelNext = engine::SpriteLibrary::Get("Art/Home/LevelMap/StageNext");
        cell->imgStageLevel = &PopupLayout::Sprite(cellRect, "Art/Home/LevelMap/StageNext");
        // Every cell gets a boss icon, since the stage a cell stands for is only known in
        // CellTageLevel::SetUp, which shows or hides it.
        RectTransform& boss = PopupLayout::Placed("imgIconBoss", cellRect, {0.5f, 1.f}, {56.f, 56.f});
        boss.SetAnchoredPosition({0.f, 10.f});
        cell->imgIconBoss = &PopupLayout::Sprite(boss, "Art/Home/LevelMap/BossIcon");
        strip->cells.emplace_back(cell);
    }
    RectTransform& current = PopupLayout::Placed("currentMap", *rect, {0.f, 0.5f}, {90.f, 90.f});
    current.SetAnchoredPosition({45.f, 0.f});
    strip->currentMap = &PopupLayout::Sprite(current, "Art/Home/LevelMap/MapIcon1");
    // Mirrors the current map's icon at the strip's other end, with the same inset of 45.
    RectTransform& upcoming = PopupLayout::Placed("nextMap", *rect, {1.f, 0.5f}, {90.f, 90.f});
    upcoming.SetAnchoredPosition({-45.f, 0.f});
    strip->nextMap = &PopupLayout::Sprite(upcoming, "Art/Home/LevelMap/MapIcon2");
});

} // namespace
