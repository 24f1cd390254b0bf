#pragma once

#include "home/modes/Mode.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class CellReview;

// The preview of what the endless, collection and boss modes pay, and the start of endless and
// collection battles (a collection play costs an ad and counts against the daily limit).
class PopupReviewReward final : public Vardo::Core::Popup {
public:
    static constexpr float kWarningSeconds = 0.5f;
    // The shown reward cells stand side by side at this step, centred under the text.
    static constexpr float kCellStep = 180.f;

    engine::Ref<engine::Button> ClickPlay;
    std::vector<engine::Ref<CellReview>> Items;
    // The mode pictures: 0 endless, 1 collection, 2 boss.
    std::vector<engine::Ref<engine::GameObject>> iconGameObject;
    engine::Ref<engine::GameObject> TxtWarning;
    engine::Ref<engine::Text> txtReview;
    engine::Ref<engine::Text> txtboss;
    engine::Ref<engine::Text> txtPlay;
    Mode mode{NameMode::EndlessMode};
    engine::Ref<engine::Image> iconADs;

    void SetData(Mode mode);
    void ClickBtnPlay();
    void ClickPlayRevew();
    void BtnLock();
    void ExitPopup() { Close(); }
    void Close() override;

private:
    void ShowOnly(std::vector<int> cells, int picture);
    engine::Routine SetTrueWarning();
};
