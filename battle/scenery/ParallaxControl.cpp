/*
 * Moves a layer along x in proportion to the camera, keeping its y and z.
 */
#include "battle/scenery/ParallaxControl.h"

#include "framework/BaseScene.h"

#include "engine/render/Camera.h"

void ParallaxControl::OnEnable() {
    if (Vardo::Core::BaseScene* scene = Vardo::Core::BaseScene::Instance())
        if (engine::Camera* c = scene->GameCamera.get())
            camera = &c->gameObject();
    startPos = transform().position().x;
}

void ParallaxControl::Update() {
    engine::GameObject* c = camera.get();
    if (!c)
        return;
    engine::Vector3 at = transform().position();
    // With startPos 2 and factor 0.5, a camera at x = 10 puts the layer at 7.
    transform().SetPosition({c->transform().position().x * parallaxEffect + startPos, at.y, at.z});
}
