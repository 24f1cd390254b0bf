#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Transform;
} // namespace engine
class MapLevelUI;

// The level map: one chapter of twelve nodes at a time, sliding sideways to the previous or next.
class PopupSelectLevel final : public Vardo::Core::Popup {
public:
    static constexpr float kSlideSeconds = 1.f;
    // The opening chapter follows the reached level only this far.
    static constexpr std::int32_t kTotalLevel = 15;

    engine::Ref<engine::Button> btnPre;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<MapLevelUI> mapLevelUICurrent;
    engine::Ref<engine::Transform> mapTf;
    // Chapter 0 first.
    std::vector<engine::Ref<MapLevelUI>> mapLevelUIList;
    float widthScreen = 0.f;
    float flip = 1.f;
    bool isAnimPlay = false;
    std::int32_t totalLevel = kTotalLevel;

    std::int32_t MapID() const { return mapID; }
    // Shows that chapter, sliding from the one on screen; a chapter the map lacks is refused.
    void MapID(std::int32_t value);
    void SetStatus();

    void Awake() override;
    void Start() override;
    void OnShow() override;
    // A slide cut short by hiding the map ends at once, so the arrows answer on the next showing.
    void OnDisable() override;

private:
    MapLevelUI* ChapterOf(std::int32_t id) const;
    void OnPrevious();
    void OnNext();

    std::int32_t mapID = 0;
};
