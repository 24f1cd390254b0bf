#pragma once

#include "home/modes/Mode.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>

namespace engine {
class Button;
class Image;
class ScrollSnap;
class SkeletonGraphic;
class Text;
} // namespace engine
struct LevelBossSetUp;

// One boss of the boss list: its figure and name, grey and covered while locked; a tap fights an
// open boss or previews a locked one.
class SlectBossCellView final : public engine::Behaviour {
public:
    static constexpr float kCheckDelay = 0.1f;

    engine::Ref<engine::Image> imgBgLook;
    engine::Ref<engine::Text> Name;
    std::shared_ptr<LevelBossSetUp> LevelBos;
    engine::Ref<engine::Button> clickBoss;
    engine::Ref<engine::Button> clickReview;
    std::int32_t level = 0;
    engine::Ref<engine::SkeletonGraphic> SkeletonGraphic;
    // Shown in the figure's place while the boss's skeleton data is not in the game.
    engine::Ref<engine::Image> imgNoFigure;
    Mode mode;
    engine::Ref<engine::ScrollSnap> scrollSnap;
    engine::Material materialGray;
    bool isUnlocked = false;

    // Open when it is the first boss, or when the reached level is past its unlock level and the
    // boss before it is beaten.
    static bool IsUnlocked(const LevelBossSetUp& boss);

    void Awake() override;
    void OnEnable() override;
    void SetData(std::shared_ptr<LevelBossSetUp> setUp, engine::ScrollSnap* list);
    void CheckingUnlock();
    void OnClickBoss();
    void OnClickReview();
};
