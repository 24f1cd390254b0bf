#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/allies/lasers/Zolt_DemoLasers.h"
#include "battle/allies/lasers/Zolt_LaserDemo.h"
#include "battle/allies/witch/WitchController.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/bullets/BulletBase.h"
#include "battle/car/CameraFollow.h"
#include "battle/car/TrainManager.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/states/CarRunningState.h"

#include "enemies/EnemyBase.h"

#include "framework/DataPersistent.h"
#include "framework/GameEvent.h"
#include "framework/content/ContentPoolable.h"
#include "framework/content/ILiveContent.h"

#include "profile/User.h"

#include "engine/backend/SoftwareTarget.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr ItemID kWalkers[] = {ItemID::enemy_1_1, ItemID::enemy_1_2, ItemID::enemy_2_1,
                               ItemID::enemy_2_2, ItemID::enemy_3_1, ItemID::enemy_4_1};

// The endless battle at its most crowded: the car driving with its hero and three bots firing, the
// drone and the witch of their cards, the enemies of the waves chasing and striking it (too tough
// to fall, so the crowd stays), and the bullets in the air kept at their number frame after frame.
class CrowdedBattle final {
public:
    CrowdedBattle(int enemies, int bullets) : bullets_(bullets) {
        dir_ = std::filesystem::temp_directory_path() / ("railfort-bench-crowd-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_);
        engine::Debug::SetEcho(false);
        User::Instance().Init();
        User::Instance().Car()->slot = 3;
        User::Instance().Car()->hp = 1e9f;
        GlobalData::gameMode = GameMode::Endless;
        engine::SceneManager::ActiveOrDefault();
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;

        engine::GameObject* camera = engine::GameObject::Create("GameCamera");
        camera->setTag("MainCamera");
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(10.f);
        auto* follow = camera->AddComponent<CameraFollow>();
        follow->Offset = {9.f, 4.f, -10.f};

        engine::GameObject* root = engine::GameObject::Create("Battle");
        director_ = root->AddComponent<GameManager>();
        director_->gameState = GameState::Playing;
        director_->cam = follow;
        director_->totalEnemyInLevel = 1 << 30;
        boosters_ = root->AddComponent<BoosterManager>();
        engine::Templates::Build("PlayingPanelController");
        engine::Templates::Build("ContentPoolable");
        engine::Runtime::Step(kFrame);

        car_ = dynamic_cast<TrainManager*>(Talven::GameCore::ContentPoolable::Emit(ItemID::car_1));
        director_->trainManager = car_;
        follow->Target = &car_->gameObject();
        car_->SpawnBot(false);
        car_->SpawnPlayer(false);
        car_->SpawnGun(false);
        car_->ChangeState<CarRunningState>();
        GameEvent::OnStartGame.Invoke();
        car_->StartShooting();
        boosters_->listBoost = {NameBooster::Drone, NameBooster::Strange};
        GameEvent::OnSelectBooster.Invoke();

        for (int i = 0; i < enemies; ++i) {
            director_->SpawnOne(kWalkers[static_cast<size_t>(i) % std::size(kWalkers)], 0);
            EnemyBase* e = director_->listEnemy.back().get();
            e->healthBase = e->health = 1e12f;
        }
        // Long enough for the crowd to reach the car, the allies to settle into their attacks.
        for (int i = 0; i < 600; ++i)
            Frame();
    }

    ~CrowdedBattle() {
        DataPersistent::Flush();
        std::filesystem::remove_all(dir_);
    }

    // One frame of the game, then the bullets in the air brought back to their number.
    void Frame() {
        engine::Runtime::Step(kFrame);
        TopUpBullets();
    }

    int LiveBullets() const {
        int n = 0;
        for (const auto& live : Talven::GameCore::ILiveContent::all)
            if (dynamic_cast<const BulletBase*>(live.get()))
                ++n;
        return n;
    }

    bool DroneFlying() const {
        const Mirel_Game::Item* drone = car_->droneController.get();
        return drone && drone->isAlive();
    }
    // Beams of the witch that meet an enemy now.
    int WitchBeamsBurning() const {
        const auto* witch = dynamic_cast<const WitchController*>(car_->_witchController.get());
        int n = 0;
        if (!witch || !witch->isAlive() || witch->witchState != WitchState::Attack)
            return n;
        for (const auto& beam : witch->lazer)
            if (const auto* aim =
                    beam && beam->activeSelf() ? beam->GetComponent<Zolt_DemoLasers>() : nullptr)
                n += aim->LaserScript && aim->LaserScript->hitting();
        return n;
    }

    int LiveEnemies() const {
        int n = 0;
        for (const auto& e : director_->listEnemy)
            if (e && e->enemyState != EnemyState::Die)
                ++n;
        return n;
    }

    // Fired from above the car toward the crowd behind it, in a fan.
    void TopUpBullets() {
        const engine::Vector3 from = car_->transform().position() + engine::Vector3(0.f, 5.f, 0.f);
        for (int n = LiveBullets(); n < bullets_; ++n) {
            Mirel_Game::Item* shot = Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_1);
            auto* bullet = dynamic_cast<BulletBase*>(shot);
            if (!bullet)
                return;
            // Spread along their flight, as a stream of shots is: some in the crowd, some past it.
            const float angle = -25.f + static_cast<float>(fan_ % 11) * 3.f;
            const float along = static_cast<float>(fan_ % 13) * 2.f;
            ++fan_;
            const engine::Quaternion turn = engine::Quaternion::Euler({0.f, 0.f, angle});
            bullet->transform().SetPosition(from + (turn * engine::Vector3::right()) * along);
            bullet->transform().SetRotation(turn);
            bullet->AddForce();
        }
    }

private:
    CleanScene clean_;
    std::filesystem::path dir_;
    GameManager* director_ = nullptr;
    BoosterManager* boosters_ = nullptr;
    TrainManager* car_ = nullptr;
    int bullets_;
    int fan_ = 0;
};

// Game logic and physics of one frame of the crowded endless battle (nothing drawn).
void BM_CrowdedEndlessFrame(benchmark::State& state) {
    CrowdedBattle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        engine::Runtime::Step(kFrame);
        state.PauseTiming();
        battle.TopUpBullets();
        state.ResumeTiming();
    }
    state.counters["enemies"] = battle.LiveEnemies();
    state.counters["bullets"] = battle.LiveBullets();
    state.counters["drone"] = battle.DroneFlying();
    state.counters["witch_beams"] = battle.WitchBeamsBurning();
}

// The software drawing of the same frame at 1920 x 1080, as for a screenshot.
void BM_CrowdedEndlessFrameRender(benchmark::State& state) {
    CrowdedBattle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::SoftwareTarget target(engine::Screen::width, engine::Screen::height);
    for (auto _ : state) {
        state.PauseTiming();
        battle.Frame();
        state.ResumeTiming();
        target.RenderFrame();
    }
}

} // namespace

BENCHMARK(BM_CrowdedEndlessFrame)->Args({150, 300})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdedEndlessFrameRender)->Args({150, 300})->Unit(benchmark::kMillisecond);
