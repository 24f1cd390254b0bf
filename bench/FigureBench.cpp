#include "battle/characters/CharacterAnim.h"
#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// A state that plays its clip on entering, as the heroes' states do.
class PlayState final : public IState {
public:
    PlayState(CharacterAnim& anim, AnimID id) : anim_(anim), id_(id) {}
    void EnterState() override { anim_.PlayAnim(id_, true, 1.f, false); }
    void UpdateState() override {}
    void ExitState() override {}

private:
    CharacterAnim& anim_;
    AnimID id_;
};

// Moves its figure to the next state every frame.
class Restless final : public engine::Behaviour {
public:
    CharacterBase* owner = nullptr;
    CharacterAnim* anim = nullptr;
    int next = 0;
    void Update() override {
        static constexpr std::array<AnimID, 4> clips{AnimID::idle, AnimID::run, AnimID::shoot,
                                                     AnimID::victory};
        owner->ChangeState(
            std::make_shared<PlayState>(*anim, clips[static_cast<size_t>(next++) % clips.size()]));
        owner->currentState->UpdateState();
    }
};

// One frame of 150 hero figures, each changing state (and clip) every frame: the frame's time per
// figure, skeleton pose and events included.
void BM_FiguresChangingStateEveryFrame(benchmark::State& state) {
    CleanScene clean;
    engine::Debug::SetEcho(false);
    const int figures = static_cast<int>(state.range(0));
    for (int i = 0; i < figures; ++i) {
        engine::GameObject& hero = engine::Templates::Build("player_1");
        hero.transform().SetPosition({static_cast<float>(i % 15), static_cast<float>(i / 15), 0.f});
        auto* driver = hero.AddComponent<Restless>();
        driver->owner = hero.GetComponent<CharacterBase>();
        driver->anim = hero.GetComponent<CharacterAnim>();
        driver->next = i;
    }
    engine::Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        engine::Runtime::Step(1.0 / 60.0);
    state.counters["ns_per_figure"] =
        benchmark::Counter(static_cast<double>(figures),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_FiguresChangingStateEveryFrame)->Arg(150)->Unit(benchmark::kMicrosecond);
