#include "enemies/HealthBarController.h"

#include "battle/GlobalData.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

void HealthBarController::SetValue(float fraction) {
    if (engine::GameObject* r = red.get()) {
        engine::Vector3 s = r->transform().localScale();
        r->transform().SetLocalScale({fraction, s.y, s.z});
    }
}

void HealthBarController::OnEnable() {
    // Mirrored enemies of the collection mode carry a mirrored bar; its sign follows the enemy's,
    // so it faces the right way in every life rather than flipping at each show.
    engine::Vector3 s = transform().localScale();
    float sign = GlobalData::gameMode == GameMode::CollectFuel ? -1.f : 1.f;
    transform().SetLocalScale({sign * std::fabs(s.x), s.y, s.z});
}

void HealthBarController::Update() {
    engine::GameObject* w = white.get();
    engine::GameObject* r = red.get();
    if (!w || !r)
        return;
    engine::Vector3 ws = w->transform().localScale();
    float target = r->transform().localScale().x;
    float t = std::clamp(4.f * engine::Time::deltaTime, 0.f, 1.f);
    w->transform().SetLocalScale({ws.x + (target - ws.x) * t, ws.y, ws.z});
}
