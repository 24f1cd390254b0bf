#include "battle/gun/GunItem.h"

#include "battle/GlobalData.h"

#include "framework/GameEvent.h"

void GunItem::GunFlashOn() {
    engine::GameObject* flash = gunFlash.get();
    if (!flash || flash->activeSelf())
        return;
    flash->SetActive(true);
    GameEvent::OnShooting.Invoke();
}

void GunItem::GunFlashOff() {
    engine::GameObject* flash = gunFlash.get();
    if (!flash || !flash->activeSelf())
        return;
    flash->SetActive(false);
    if (GlobalData::gameMode != GameMode::Home)
        GameEvent::OnEndShooting.Invoke();
}
