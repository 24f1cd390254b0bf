#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class BackGroundItem;

// A texture layer of a map tile: its texture slides by the steps its tile publishes for the
// layers it follows.
class BackgroundMover final : public engine::Behaviour {
public:
    bool NearTransformer = false;
    bool MidTransformer = false;
    bool FarTransformer = false;
    float offsetX = 0.f;
    engine::Ref<engine::Renderer> render;
    engine::Ref<BackGroundItem> backGroundItem;

    void Start() override;
    void Update() override;
};
