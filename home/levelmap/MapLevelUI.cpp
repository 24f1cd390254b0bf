/*
 * Fills one chapter of the level map from the level reached in the profile: the title, the twelve
 * nodes, and the points of the cleared path and the path ahead. SetUp works everything out afresh,
 * so it can be repeated whenever the profile has changed.
 */
#include "home/levelmap/MapLevelUI.h"

#include "home/levelmap/NodeLevel.h"

#include "profile/User.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

#include <string>
#include <vector>

namespace {

// The nodes' anchored positions, first to last, as the paths run through them.
std::vector<engine::Vector2> PointsOf(const std::array<engine::Ref<NodeLevel>, MapLevelUI::kNodeCount>& nodes,
                                      std::int32_t first, std::int32_t last) {
    std::vector<engine::Vector2> points;
    // Both ends are included. A missing node adds no point, so the path then joins its neighbours
    // directly.
    for (std::int32_t i = first; i <= last; ++i)
        if (NodeLevel* node = nodes[i].get())
            if (auto* rect = node->GetComponent<engine::RectTransform>())
                points.push_back(rect->anchoredPosition());
    return points;
}

} // namespace

void MapLevelUI::SetUp() {
    if (txtChaper)
        txtChaper->SetText("Chapter " + std::to_string(mapID + 1));
    // The index works because fromLevel is a multiple of twelve: level 25 of the third chapter is
    // its slot 1.
    for (std::int32_t level = fromLevel; level < fromLevel + kNodeCount; ++level)
        if (NodeLevel* node = levels[level % kNodeCount].get())
            node->SetupNode(level);

    std::vector<engine::Vector2> cleared;
    std::vector<engine::Vector2> ahead;
    const std::int32_t reached = User::Instance().Item(ItemID::PlayingLevel);
    // True once the reached level lies past this chapter's last node. The path ahead then stays
    // empty.
    if (reached + 1 > fromLevel + kNodeCount) {
        cleared = PointsOf(levels, 0, kNodeCount - 1);
    } else {
        // C++ keeps the dividend's sign, so a chapter ahead of the reached level gives r < 1.
        const std::int32_t r = (reached - fromLevel) % kNodeCount;
        if (r < 1) {
            ahead = PointsOf(levels, 0, kNodeCount - 1);
        } else {
            // For fromLevel 12 and 15 reached, r is 3: the cleared path covers nodes 0 to 3 and
            // the other nodes 3 to 11. Both include node 3, so the lines meet there.
            cleared = PointsOf(levels, 0, r);
            ahead = PointsOf(levels, r, kNodeCount - 1);
        }
    }
    if (_lineRendererOn)
        _lineRendererOn->SetPoints(std::move(cleared));
    if (_lineRendererOff)
        _lineRendererOff->SetPoints(std::move(ahead));
}

void MapLevelUI::TurnOn() {
    gameObject().SetActive(true);
}

void MapLevelUI::TurnOff() {
    gameObject().SetActive(false);
}
