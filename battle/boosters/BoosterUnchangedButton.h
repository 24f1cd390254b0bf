#pragma once

#include "battle/boosters/Booster.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

// A cell of the booster list: one booster for a rewarded ad, shown as owned once it is in force.
class BoosterUnchangedButton final : public engine::Behaviour {
public:
    Booster booster;
    engine::Ref<engine::Button> viewAdsBtn;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> imgIcon;
    // Sprite paths of the owned and the unowned look.
    std::string bgBoosterTrue;
    std::string bgBoosterFalse;
    std::string sprIconTrue;
    std::string sprIconFalse;
    engine::Ref<engine::GameObject> tickIcon;

    void OnEnable() override;
    // Paid booster takes effect at once: the effects applied on a taken card are applied now.
    void ViewAdsGetBooster();

private:
    void ShowOwned(bool owned);
};
