/*
 * Keeps the station's decorations in step with the saved station level and plays the departure
 * into a battle. While enabled it listens for two events. An upgrade runs SetData, which reads the
 * level and shows what is built, and OnUnlockItem, which adds the sparkles from the level SetData
 * stored. The move to play starts a coroutine that lowers the car and then loads the scene.
 */
#include "home/station/HomeStation.h"

#include "home/HomePanelController.h"
#include "home/station/ItemHomeStation.h"

#include "battle/GameManager.h"
#include "battle/car/CameraFollow.h"
#include "battle/car/TrainManager.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"
#include "framework/Loader.h"
#include "framework/utils/MySortingLayer.h"
#include "framework/utils/SortingLayerID.h"

#include "profile/User.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kSetDataDelay = 1.f;

} // namespace

void HomeStation::Awake() {
    // Invoke in OnEnable finds the method by this string, so the two must match.
    RegisterInvokable("SetData", &HomeStation::SetData);
}

void HomeStation::OnEnable() {
    Listen(true);
    Invoke("SetData", kSetDataDelay);
}

void HomeStation::OnDisable() {
    Listen(false);
}

void HomeStation::Listen(bool on) {
    // Removing first makes repeated calls harmless: a second Listen(true) cannot leave a handler
    // registered twice.
    GameEvent::OnUpgradeGara.RemoveListener(this, &HomeStation::SetData);
    GameEvent::OnUpgradeGara.RemoveListener(this, &HomeStation::OnUnlockItem);
    GameEvent::OnMoveToPlay.RemoveListener(this, &HomeStation::OnMoveToPlay);
    if (!on)
        return;
    GameEvent::OnUpgradeGara.AddListener(this, &HomeStation::SetData);
    GameEvent::OnUpgradeGara.AddListener(this, &HomeStation::OnUnlockItem);
    GameEvent::OnMoveToPlay.AddListener(this, &HomeStation::OnMoveToPlay);
}

void HomeStation::SetData() {
    level = User::Instance().Item(ItemID::levelHomeStation);
    // Level 1 has nothing built and level 3 shows entries 0 and 1; the size check covers a shorter
    // list.
    for (std::int32_t i = 0; i <= level - 2 && i < static_cast<std::int32_t>(itemDecor.size()); ++i)
        if (engine::GameObject* decor = itemDecor[static_cast<std::size_t>(i)].get())
            decor->SetActive(true);
    // Points the arrow at the next decoration to build, entry 0 at level 1 up to entry 3 at level
    // 4.
    if (level >= 1 && level <= 4 && level - 1 < static_cast<std::int32_t>(itemDecor.size()))
        if (engine::GameObject* next = itemDecor[static_cast<std::size_t>(level - 1)].get())
            if (GameManager* director = GameManager::Instance())
                director->TurnArrow(next->transform());
    if (level == 5)
        if (GameScene* scene = GameScene::main())
            if (HomePanelController* panel = scene->homePanel.get())
                if (engine::Button* upgrade = panel->upgradeHomeStationBtn.get())
                    upgrade->gameObject().SetActive(false);
}

void HomeStation::OnUnlockItem() {
    for (std::int32_t i = 0; i <= level - 2 && i < static_cast<std::int32_t>(itemDecor.size()); ++i) {
        engine::GameObject* decor = itemDecor[static_cast<std::size_t>(i)].get();
        if (!decor)
            continue;
        decor->SetActive(true);
        // Sparkles are lit only here, so merely opening the home face shows the decorations
        // without them.
        if (auto* item = decor->GetComponent<ItemHomeStation>(); item && item->fxIcon)
            item->fxIcon->SetActive(true);
    }
}

void HomeStation::OnMoveToPlay() {
    StartCoroutine(Move());
}

engine::Routine HomeStation::Move() {
    co_await engine::WaitForSeconds(kBoardSeconds);
    GameManager* director = GameManager::Instance();
    if (engine::GameObject* lift = beNangXe.get()) {
        // As a child of the lift, the car is carried down by the lift's tween.
        if (TrainManager* car = director ? director->trainManager.get() : nullptr)
            car->transform().SetParent(&lift->transform());
        engine::Tween::LocalMoveY(lift->transform(), kLiftDepth, kLiftSeconds);
    }
    if (CameraFollow* follow = director ? director->cam.get() : nullptr)
        follow->SetEnabled(false);
    // Raised above the car's drawing order so the floor hides it as it sinks.
    if (engine::SpriteRenderer* floor = nenNha.get())
        MySortingLayer::SetSortingLayer(*floor, SortingLayerID::Character, kFloorOverCarOrder);
    // Loading starts 3.5 seconds after the event, half a second before the lift's two-second move
    // would end.
    co_await engine::WaitForSeconds(kReloadAfterLiftStarts);
    // Fetched again because the floor may have gone during the wait.
    if (engine::SpriteRenderer* floor = nenNha.get())
        MySortingLayer::SetSortingLayer(*floor, SortingLayerID::Character, 0);
    if (Vardo::Core::Loader* loader = Vardo::Core::Loader::Instance())
        loader->LoadScene("GameScene");
}
