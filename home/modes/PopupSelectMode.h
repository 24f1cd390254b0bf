#pragma once

#include "home/modes/Mode.h"

#include "framework/popup/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class Image;
class ScrollSnap;
class Text;
} // namespace engine

class CellSelectMode;

// The mode popup: a scroll-snap list of the four mode panels; the centred one decides the mode and
// the play button starts it behind its gate (an ad, the daily collection limit, the boss choice).
class PopupSelectMode final : public Vardo::Core::Popup {
public:
    static constexpr float kCenterDelay = 0.1f;

    // The panels of the list, in order, by their object names.
    static constexpr const char* kPanelNames[] = {"Normalmode", "EndlessMode", "CollectionMode", "BossMode"};

    engine::Ref<engine::ScrollSnap> scrollSnap;
    Mode mode;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Image> imglockPlay;
    engine::Ref<engine::Text> txtTypeLockPlay;
    std::vector<engine::Ref<CellSelectMode>> lstCell;
    engine::Ref<engine::Text> txtNameMode;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::GameObject> iconTypelock;
    std::vector<engine::Ref<engine::GameObject>> lstIcon;
    engine::Ref<engine::Text> txtWarning;
    engine::Ref<engine::GameObject> imgads;
    engine::Ref<engine::Button> hammerShop;
    engine::Ref<engine::Button> coinShop;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts panel `indexCell` in the centre at once.
    void SetData(int indexCell);
    void OnCenterPanel();
    void ClickPlay();
    void ClickHammerShop();
    void ClickCoinShop();
    void StartModeBoss();
    void StartModeEndless();
    void StartModeCollect();

private:
    void OnMoveToPlay();
    void OnBossAdPaid();
    void OnEndlessAdPaid();
    void OnPanelSettled(int index);
    // The endless or boss lock display, with the text the open mode shows.
    void SetUpIconLock(NameMode lockMode, const char* openText);
};
