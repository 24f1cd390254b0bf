/*
 * Adds up the parent tile's published steps and writes the sum as the material's horizontal
 * texture offset.
 */
#include "battle/scenery/BackgroundMover.h"

#include "battle/scenery/BackGroundItem.h"

#include "engine/core/GameObject.h"

void BackgroundMover::Start() {
    if (!render)
        render = GetComponent<engine::Renderer>();
    backGroundItem = GetComponentInParent<BackGroundItem>();
}

void BackgroundMover::Update() {
    const BackGroundItem* tile = backGroundItem.get();
    engine::Renderer* r = render.get();
    if (!tile || !r)
        return;
    // The flags are not exclusive: with near and mid set, steps of 0.01 and 0.005 add 0.015.
    if (NearTransformer)
        offsetX += tile->MoveNear;
    if (MidTransformer)
        offsetX += tile->MoveMid;
    if (FarTransformer)
        offsetX += tile->MoveFar;
    r->material().mainTextureOffset = {offsetX, 0.f};
}
