/*
 * Lets the bomb fall until it passes a depth set by the game mode, then leaves a blast effect and
 * a sound there and returns it to the pool.
 */
#include "battle/bullets/BoomPlane.h"

#include "battle/GlobalData.h"

#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

void BoomPlane::OnEnable() {
    BulletBase::OnEnable();
    bulletHealth = bulletHealthBase;
    // The depth is positive and negated in Update: the bomb bursts below y = -13 in BossWorld and
    // below -6 elsewhere.
    distanceDestroy = GlobalData::gameMode == GameMode::BossWorld ? kDropDepthBossWorld : kDropDepth;
}

// Does not call BulletBase::Update, so the camera limit does not apply to bombs.
void BoomPlane::Update() {
    if (transform().position().y >= -distanceDestroy)
        return;
    if (Mirel_Game::Item* blast = Talven::GameCore::ContentPoolable::Emit(ItemID::enemy_hit_bazoka))
        blast->transform().SetPosition(transform().position());
    // Quieter for this one blast only: the player's volume settings stay as they are.
    if (AudioManager* audio = AudioManager::instance.get())
        audio->PlayAtVolume("boomPlane", kBlastVolume);
    Kill();
}
