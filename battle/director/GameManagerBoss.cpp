// The director's boss battle: the fixed arena, the standing car, the chosen boss and the set-up
// before the fight.
#include "battle/GameManager.h"

#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"
#include "battle/gun/RotateAndDragOnMouseClick.h"
#include "battle/popups/BoosterPanel.h"
#include "battle/states/FightingBossState.h"
#include "battle/states/ReadyFightingBossState.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"
#include "framework/popup/PopupManager.h"

namespace {

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play(name);
}

void StopSound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Stop(name);
}

void OpenPopup(PopupID id) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(id);
}

} // namespace

void GameManager::StartBossMode() {
    if (engine::GameObject* bg = bgBossWorldMode.get())
        bg->SetActive(true);
    if (engine::GameObject* p = Parallax.get())
        p->SetActive(false);
    TrainManager::SetCameraOffset({12.f, 6.f, 0.f});
    // The car is set up before SpawnBoss, which hands trainManager to the boss as its target.
    SpawnCar({-6.f, -12.f, 0.f});
    if (TrainManager* car = trainManager.get()) {
        car->ChangeState<ReadyFightingBossState>();
        car->SpawnBot(false);
        car->SpawnPlayer(false);
    }
    SpawnBoss();
    HideHomePanel();
    ShowHud();
    StopSound("trainRunning");
    StopSound("Home");
    PlaySound("gameplay");
    PlaySound("bosssound");
    // The rest of the set-up runs as a coroutine, so this method returns before the fight has
    // begun.
    StartCoroutine(StartBossWorld());
}

void GameManager::SpawnBoss() {
    const ItemID id = GlobalData::bossToFight;
    Mirel_Game::Item* item = Talven::GameCore::ContentPoolable::Emit(id);
    auto* boss = dynamic_cast<EnemyBase*>(item);
    if (!boss) {
        // A stand-alone world boss fights in a scene of its own, not in a battle.
        if (item)
            item->Kill();
        engine::Debug::LogError("No boss to fight: " + ToString(id));
        return;
    }
    boss->target = trainManager;
    // Taken before the boss is appended, so it is the boss's own slot: with an empty list it gets
    // 0.
    boss->listIndex = listEnemy.size();
    listEnemy.emplace_back(boss);
    enemiesCurrentAmount += 1;
    totalEnemyInLevel += 1;
    boss->transform().SetPosition(id == ItemID::boss_fly ? engine::Vector3{17.f, -5.f, 0.f}
                                                         : engine::Vector3{17.f, -10.f, 0.f});
}

// Holds the fight back until the warning, the hero choice and the booster offer are done, one
// after another.
engine::Routine GameManager::StartBossWorld() {
    co_await engine::WaitForSeconds(0.2f);
    OpenPopup(PopupID::PopupWarning);
    PlaySound("warningBoss");
    co_await engine::WaitForSeconds(3.f);
    StopSound("warningBoss");
    OpenPopup(PopupID::PopupTryHero);
    // Cleared before the wait, since a true left from an earlier choice would end it at once.
    isSelectTryHero = false;
    co_await engine::WaitUntil([this] { return isSelectTryHero; });
    co_await engine::WaitForSeconds(1.f);
    co_await BoosterPanel::Offer();
    // Read after the first offer has closed, so a reroll gained there counts. The used flag is set
    // before the second offer, which limits it to one.
    if (isRerollTalent && !isUsedReroll) {
        isUsedReroll = true;
        co_await BoosterPanel::Offer();
    }
    // Fetched only now, because the car may have gone during the waits above.
    TrainManager* car = trainManager.get();
    if (car)
        car->ChangeState<FightingBossState>();
    if (GameScene* scene = GameScene::main())
        if (RotateAndDragOnMouseClick* checker = scene->checker.get(); checker && car)
            checker->SetData(*car);
    // WinGame and PlayerDie return unless the state is Playing, so it is set before the start
    // event reaches its listeners.
    gameState = GameState::Playing;
    GameEvent::OnStartGame.Invoke();
}
