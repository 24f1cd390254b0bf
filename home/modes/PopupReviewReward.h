#pragma once

#include "home/modes/Mode.h"

#include "framework/popup/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class CellReview;

// The preview of what the endless, collection and boss modes pay; it starts endless and
// collection battles, a collection play for one ad within the daily limit.
class PopupReviewReward final : public Vardo::Core::Popup {
public:
    static constexpr float kWarningSeconds = 0.5f;

    engine::Ref<engine::Button> ClickPlay;
    // The reward cells: 0 gold, 1 hammers, 2 tickets, 3 evolve material.
    std::vector<engine::Ref<CellReview>> Items;
    // One picture per mode: 0 endless, 1 collection, 2 boss.
    std::vector<engine::Ref<engine::GameObject>> iconGameObject;
    engine::Ref<engine::GameObject> TxtWarning;
    engine::Ref<engine::Text> txtReview;
    engine::Ref<engine::Text> txtboss;
    engine::Ref<engine::Text> txtPlay;
    Mode mode{NameMode::EndlessMode};
    engine::Ref<engine::Image> iconADs;

    void OnEnable() override;
    void OnDisable() override;

    void SetData(Mode value);
    void ClickBtnPlay();
    void ClickPlayRevew();
    void Close() override;

private:
    void ShowCells(std::initializer_list<int> shown);
    void ShowPicture(int index);
    engine::Routine Warning();
};
