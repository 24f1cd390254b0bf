#pragma once

#include "profile/records/Talent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace engine
class LevelTalentUI;

// One talent of the tree: owned, next to buy, or still locked.
class ItemTalent final : public engine::Behaviour {
public:
    static constexpr float kHighlightDelay = 0.2f;

    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> icon;
    // A copy of the table's talent, numbered by the row.
    Talent talent;
    bool isUnlock = false;
    const engine::Sprite* imgYellow = nullptr;
    const engine::Sprite* imgGreen = nullptr;
    const engine::Sprite* imgOrage = nullptr;
    engine::Ref<engine::Image> imgLine;
    bool isSpecialTalent = false;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> nameSpecialTalent;
    engine::Ref<engine::Image> imgButton;
    const engine::Sprite* sprButtonGray = nullptr;
    const engine::Sprite* sprButtonBlue = nullptr;
    const engine::Sprite* sprButtonGold = nullptr;
    engine::Ref<engine::Image> imgTick;
    engine::Ref<LevelTalentUI> parent;
    engine::Ref<engine::GameObject> tutTalent;

    void OnEnable() override;
    void OnDisable() override;
    void SetUp(const Talent& value, std::int32_t level);
    void OpenInforTalent();
    void OnUnlockTalent();

    // The icon of a talent type.
    static const engine::Sprite* IconOf(TalentType type);
    // Whether the profile owns a talent of that row and type.
    static bool IsOwned(const Talent& value);
};
