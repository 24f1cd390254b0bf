#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

// The booster choice of the set-up and of rest stops: two drawn cards and an extra card that
// costs a rewarded ad, a paid redraw and the collect-all button. It does not pause the game, so
// its auto-select and the cards' tweens run.
class BoosterPanel final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Transform> extraParent;
    engine::Ref<engine::Transform> parentBooster;
    engine::Ref<engine::Button> nothankBtn;
    engine::Ref<engine::Button> btnResetBooster;
    engine::Ref<engine::Button> btnCollectAll;

    // The director's booster choice: once an earlier showing of the panel has fully closed, clears
    // the choice flag, opens the panel and waits for its answer. A panel that cannot be shown
    // answers at once, so the battle never waits for ever on it.
    static engine::Routine Offer();

    void OnEnable() override;
    void OnShow() override;
    void InitBooster();
    void ClickReset();
    void ClickCollectAll();
    engine::Routine AutoSelectBooster();
    // Closing without a card passes on the choice: the waiting routine and the car go on.
    void Close() override;

private:
    // The redraw: fresh cards in place, the panel staying up.
    void Redraw();
    void ClearCards();
};
