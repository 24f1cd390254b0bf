#pragma once

#include "home/modes/Mode.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
class Image;
} // namespace engine
struct LevelBossSetUp;

// A boss's preview: what beating it pays, how to unlock it, and a fight at once for an ad.
class PopupOpenReview final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtTiket;
    engine::Ref<engine::Text> txtReview;
    engine::Ref<engine::SkeletonGraphic> SkinIcon;
    // Shown in the figure's place while the boss's skeleton data is not in the game.
    engine::Ref<engine::Image> imgNoFigure;
    Mode mode;
    engine::Ref<engine::GameObject> playByAds;
    std::vector<engine::Ref<engine::GameObject>> reward;
    std::shared_ptr<LevelBossSetUp> levelBoss;

    // Beaten, or passed at least once: a rematch pays a tenth of the gold and no tickets.
    static bool IsBeaten(const LevelBossSetUp& boss);

    // The reward row's gold and tickets, as a rematch pays them when `rematch` is set.
    void ShowReward(const LevelBossSetUp& boss, bool rematch);
    void SetData(Mode mode, std::shared_ptr<LevelBossSetUp> boss, bool isUnlocked, bool isReview);
    void PlayByAds();
};
