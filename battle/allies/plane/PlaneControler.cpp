/*
 * Moves the plane along its right axis every frame while a coroutine, started on each enable,
 * drops the bombs, waits, and then ends the last bomb and the plane itself. OnEnable resets the
 * speed, the count and the last bomb, because a pooled copy flies again.
 */
#include "battle/allies/plane/PlaneControler.h"

#include "battle/GlobalData.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/Time.h"

namespace {

constexpr float kSpeed = 20.f;
constexpr int kBombs = 20;
constexpr float kOutSeconds = 6.f;

bool IsBossWorld() {
    return GlobalData::gameMode == GameMode::BossWorld;
}

} // namespace

void PlaneControler::OnEnable() {
    Mirel_Game::Item::OnEnable();
    speed = kSpeed;
    bombsDropped_ = 0;
    lastBomb_ = {};
    // Every flight, not only the first (the pool hands a copy back at the template's scale), and
    // once the car has placed it.
    mirrorPending_ = GlobalData::gameMode == GameMode::CollectFuel;
    StartCoroutine(ShootPlane());
}

void PlaneControler::Update() {
    if (mirrorPending_) {
        // Cleared at once, or the scale would flip back and forth every frame.
        mirrorPending_ = false;
        engine::Vector3 scale = transform().localScale();
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
    transform().SetPosition(transform().position() + transform().right() * (speed * engine::Time::deltaTime));
}

engine::Routine PlaneControler::ShootPlane() {
    co_await engine::WaitForSeconds(IsBossWorld() ? 1.f : 0.1f);
    const float between = IsBossWorld() ? 0.1f : 0.15f;
    for (int i = 0; i < kBombs; ++i) {
        // A bomb that could not be emitted still uses up its turn, so the run keeps its length: 20
        // gaps of 0.15 make 3 seconds, or 2 in the boss world.
        if (Mirel_Game::Item* bomb = Talven::GameCore::ContentPoolable::Emit(ItemID::boom)) {
            engine::Transform* at = Target.get() ? Target.get() : &transform();
            bomb->transform().SetPosition(at->position());
            lastBomb_ = bomb->life();
            ++bombsDropped_;
        }
        co_await engine::WaitForSeconds(between);
    }
    co_await engine::WaitForSeconds(kOutSeconds);
    ILiveContentPoolable::KillLife(lastBomb_);
    Kill();
}

std::string PlaneControler::DumpInfo() const {
    return "plane bombs " + std::to_string(bombsDropped_);
}
