/*
 * Puts an on-screen pointer at the screen edge towards a world target and hides it while the
 * target is in view. TurnArrow switches the pointer on, lets CalculationPos fill posArrowInScenes
 * or hide it again, then moves it there.
 */
#include "battle/GameManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void GameManager::CalculationPos(const engine::Transform& target) {
    engine::Camera* game = GameCamera.get();
    engine::Camera* ui = UICamera.get();
    engine::RectTransform* probe = tempcam.get();
    if (!game || !ui || !probe)
        return;
    // Goes world to game viewport to UI world, so the probe's anchoredPosition gives the target in
    // canvas units.
    probe->SetPosition(ui->ViewportToWorldPoint(game->WorldToViewportPoint(target.position())));
    const engine::Vector2 at = probe->anchoredPosition();
    const float halfWidth = widthScenes / 2.f;
    const float halfHeight = heightScenes / 2.f;
    if (at.x > -halfWidth && at.x < halfWidth && at.y > -halfHeight && at.y < halfHeight) {
        if (arrow)
            arrow->gameObject().SetActive(false);
        return;
    }
    // With widthScenes 1920, an x of 1500 is held at 960.
    posArrowInScenes = {std::clamp(at.x, -halfWidth, halfWidth), std::clamp(at.y, -halfHeight, halfHeight),
                        0.f};
}

void GameManager::TurnArrow(const engine::Transform& target) {
    engine::RectTransform* pointer = arrow.get();
    if (!pointer)
        return;
    pointer->gameObject().SetActive(true);
    CalculationPos(target);
    pointer->SetAnchoredPosition({posArrowInScenes.x, posArrowInScenes.y});
}

void GameManager::TurnOffArow() {
    if (engine::RectTransform* pointer = arrow.get())
        pointer->gameObject().SetActive(false);
}
