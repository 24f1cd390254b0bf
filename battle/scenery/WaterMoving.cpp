/*
 * Computes the texture offset from total time, not by accumulation: at 4 seconds, speed 0.5 gives
 * an offset of 2.
 */
#include "battle/scenery/WaterMoving.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void WaterMoving::Start() {
    if (!render)
        render = GetComponent<engine::Renderer>();
}

void WaterMoving::Update() {
    if (engine::Renderer* r = render.get())
        r->material().mainTextureOffset = {engine::Time::time * scrollSpeedX,
                                           engine::Time::time * scrollSpeedY};
}
