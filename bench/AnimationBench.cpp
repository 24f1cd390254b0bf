/*
 * Measures the cost of one engine step under many skeleton animations or many tweens. Each
 * benchmark builds its objects, steps once untimed, then times steps of a 60th of a second and
 * reports the time per object.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of a crowded battle's figures: each plays a looping clip and hears its events.
void BM_FrameOfSkeletonFigures(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    int heard = 0;
    for (int i = 0; i < figures; ++i) {
        auto* anim = engine::GameObject::Create("figure")->AddComponent<engine::SkeletonAnimation>();
        anim->SetSkeletonData("TestFigure");
        anim->animationState().SetAnimation(0, i % 2 ? "run" : "attack_1", true);
        anim->animationState().event.AddListener(
            [&heard](engine::skeletal::TrackEntry&, const engine::skeletal::AnimationEvent&) { ++heard; });
    }
    // This untimed step keeps first-frame work out of the measurement.
    engine::Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        engine::Runtime::Step(1.0 / 60.0);
    // Makes the event count observable, so the compiler cannot discard it.
    benchmark::DoNotOptimize(heard);
    // Inverting the rate turns figures per second into time per figure: 200 figures in a 100
    // microsecond frame give 500 ns each.
    state.counters["ns_per_figure"] =
        benchmark::Counter(static_cast<double>(figures),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One frame of many transform tweens running at once (coins, popups, bars).
void BM_FrameOfTweens(benchmark::State& state) {
    const int tweens = static_cast<int>(state.range(0));
    for (int i = 0; i < tweens; ++i) {
        auto* go = engine::GameObject::Create("coin");
        // Endless loops keep every tween active; a single one-second pass would end after about 60
        // steps.
        engine::Tween::LocalMove(go->transform(), {10.f, 5.f, 0.f}, 1.f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        engine::Runtime::Step(1.0 / 60.0);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(tweens),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_FrameOfSkeletonFigures)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
