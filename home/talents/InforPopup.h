#pragma once

#include "profile/ItemID.h"
#include "profile/records/Talent.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
struct Sprite;
} // namespace engine

// One talent in detail, with its price and its unlock.
class InforPopup final : public Vardo::Core::Popup {
public:
    static constexpr float kWarningSeconds = 1.f;
    static constexpr int kSpecialDescSize = 40;

    engine::Ref<engine::Text> nameTalent;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::RectTransform> bg;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Button> unlockBtn;
    engine::Ref<engine::Image> iconPrice;
    engine::Ref<engine::Text> price;
    Talent talent;
    // 0 gold, 1 ticket.
    std::vector<const engine::Sprite*> priceSprites;
    // The unlock button's looks: affordable, and not.
    const engine::Sprite* sprUnlockYellow = nullptr;
    const engine::Sprite* sprUnlockGreen = nullptr;
    engine::Ref<engine::Image> btnUnlockGold;
    engine::Ref<engine::Text> txtWarning;
    engine::Ref<engine::GameObject> tutInforTalent;
    engine::Ref<engine::Button> close;

    void OnEnable() override;
    void SetUp(const Talent& value);
    void Unlock();
    engine::Routine ShowText();

    // Whether this talent is the next of its kind and open to a buy.
    static bool CanUnlock(const Talent& value);

private:
    void RefreshLook(ItemID currency);
    void Grant();
};
