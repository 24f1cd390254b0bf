/*
 * Carries the stage banner across the screen and closes it with no input from the player. OnShow
 * sets it far to one side, then chains two tweens: one to the centre and, after a hold, one out
 * the other side, whose end calls Close. With the current constants that is 0.6 + 0.3 + 0.6 = 1.5
 * seconds.
 */
#include "battle/banners/PopupStage.h"

#include "battle/GlobalData.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void PopupStage::OnShow() {
    Popup::OnShow();
    engine::Vector3 at = transform().localPosition();
    transform().SetLocalPosition({kSlideFrom, at.y, at.z});
    if (engine::Text* text = txtStageLevel.get())
        text->SetText(StageText(GlobalData::levelToPlay));
    // Both callbacks test this Ref, so a banner destroyed in mid-slide is not touched.
    engine::Ref<PopupStage> self(this);
    engine::Tween::LocalMoveX(transform(), 0.f, kSlideSeconds).OnComplete([self] {
        if (!self)
            return;
        engine::Tween::LocalMoveX(self->transform(), -kSlideFrom, kSlideSeconds)
            .SetDelay(kHoldSeconds)
            .OnComplete([self] {
                if (self)
                    self->Close();
            });
    });
}

namespace {

engine::TemplateRegistration stageTemplate("PopupStageNormal", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    auto* stage = root.AddComponent<PopupStage>();
    stage->popupID = PopupID::PopupStageNormal;
    engine::RectTransform& ribbon =
        PopupLayout::Placed("Ribbon", root.transform(), {0.5f, 0.62f}, {900.f, 150.f});
    PopupLayout::Sprite(ribbon, "Art/UI/stage_ribbon");
    engine::RectTransform& label =
        PopupLayout::Placed("txtStageLevel", ribbon.transform(), {0.5f, 0.5f}, {800.f, 120.f});
    // Placeholder text; OnShow replaces it, level 0 again giving "STAGE 1".
    stage->txtStageLevel = &PopupLayout::Label(label, 72, "STAGE 1");
});

} // namespace
