/*
 * Flies a coin towards a point above the car, at a speed taken from how far that point moved since
 * the last frame, and calls Kill near the car. OnEnable finds the car and stores the first point,
 * which Update needs before it can measure any speed.
 */
#include "battle/popups/CoinFollower.h"

#include "battle/GameManager.h"
#include "battle/car/TrainManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

void CoinFollower::OnEnable() {
    Mirel_Game::Item::OnEnable();
    GameManager* director = GameManager::Instance();
    TrainManager* car = director ? director->trainManager.get() : nullptr;
    // Without a director or a car this stays null, and Update then leaves the coin where it is.
    player = car ? &car->transform() : nullptr;
    // From the point it flies to, so the first frame does not read the lift above the car as speed.
    if (player)
        previousPlayerPosition = player->position() + kAboveCar;
    currentSpeed = 0.f;
}

// Game time throughout: a paused game holds the coin where it is.
void CoinFollower::Update() {
    engine::Transform* car = player.get();
    const float dt = engine::Time::deltaTime;
    // The time step is a divisor below, so zero must not get past here.
    if (!car || dt <= 0.f)
        return;
    const engine::Vector3 target = car->position() + kAboveCar;
    float carSpeed = (target - previousPlayerPosition).magnitude() / dt;
    // A standing car counts as speed 10, which gives the coin 30 with the default acceleration of
    // 3. A car at 5 gives 15, and one at 20 would give 60 but is capped at 40.
    if (carSpeed < kMinCarSpeed)
        carSpeed = kStandingCarSpeed;
    currentSpeed = std::clamp(carSpeed * acceleration, 0.f, maxSpeed);
    const engine::Vector3 here = transform().position();
    const engine::Vector3 toTarget = target - here;
    const float distance = toTarget.magnitude();
    // The step is cut to the remaining distance, so a fast coin lands on the target instead of
    // swinging past it. At distance zero there is no direction to divide out.
    if (distance > 0.f)
        transform().SetPosition(here + toTarget * (std::min(currentSpeed * dt, distance) / distance));
    previousPlayerPosition = target;
    // Measured to the car, not to the raised target: a coin resting on the target is 2 away,
    // inside the reach of 3.
    if ((transform().position() - car->position()).magnitude() < kReach)
        Kill();
}

namespace {

engine::TemplateRegistration coinTemplate("coin_follow_1", [](engine::GameObject& root) {
    auto* coin = root.AddComponent<CoinFollower>();
    coin->id = ItemID::coin_follow_1;
    engine::GameObject* look = engine::GameObject::Create("Coin", &root.transform());
    auto* r = look->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Get("Art/Effects/coin"));
    r->SetSortingLayerName("Foreground");
});

} // namespace
