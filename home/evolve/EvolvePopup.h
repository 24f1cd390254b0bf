#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class EvolveGroupChar;
struct UserBot;

// The heroes tab's evolve panel: raises a hero's stage for gold and material, or for a run of ads
// counted across visits.
class EvolvePopup final : public engine::Behaviour {
public:
    static constexpr float kFlashSeconds = 0.5f;

    engine::Ref<EvolveGroupChar> groupCurrentChar;
    engine::Ref<EvolveGroupChar> groupNewChar;
    engine::Ref<EvolveGroupChar> groupCharMax;
    engine::Ref<engine::Button> evolveByGoldBtn;
    engine::Ref<engine::Button> evolveByAdsBtn;
    engine::Ref<engine::Button> maxBtn;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Text> itemDotPha;
    engine::Ref<engine::Slider> itemDotPhaSlider;
    engine::Ref<engine::Text> priceGold;
    engine::Ref<engine::Text> amountAds;
    engine::Ref<engine::Slider> sliderAds;
    engine::Ref<engine::GameObject> sliderPrice;
    std::shared_ptr<UserBot> userBot;
    engine::Ref<engine::Image> iconEvolve;

    void OnEnable() override;
    void OnDisable() override;

    void SetUp(std::shared_ptr<UserBot> hero);
    void DotPhaCharacter();
    void DotPhaBangAds();
    void Close();

private:
    // Every entry of the hero's list with its id takes its stage, star and ad count, gains the new
    // stage's bonus when the stage rose, and is shown again.
    static void ApplyToList(const UserBot& hero, bool staged, engine::Ref<EvolvePopup> panel);
    static void OnAdWatched(engine::Ref<EvolvePopup> panel, std::shared_ptr<UserBot> hero, bool success);
    void BindButtons(bool bind);
};
