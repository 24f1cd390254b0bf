#pragma once

#include "profile/ItemID.h"

#include "engine/math/Vector3.h"

class TrainManager;

// An enemy shot reaching the car: the car takes `damage` as a bullet hit, and the shot's effect
// shows on the car at the shot's place, a little higher or lower. False for a dead car, which
// takes nothing and lets the shot pass.
bool HitCarWithShot(TrainManager& car, float damage, ItemID hitEffect, engine::Vector3 at);
