/*
 * Measures the engine's own cost per object in a frame, using objects whose work is next to
 * nothing, with one runtime step per timed iteration.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include "bench/CleanScene.h"

#include <benchmark/benchmark.h>

namespace {

class Busy : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(Tick()); }
    void Update() override { transform().Translate({engine::Time::deltaTime, 0.f, 0.f}); }

private:
    engine::Routine Tick() {
        // Never finishes by itself: the await hands control back until the next frame, and without
        // it the first resume would spin forever.
        for (;;) {
            ++ticks_;
            co_await engine::NextFrame{};
        }
    }
    int ticks_ = 0;
};

// One frame of 1,000 objects, each with an Update and a routine resumed every frame.
void BM_FrameOfThousandObjects(benchmark::State& state) {
    CleanScene clean;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i)
        engine::GameObject::Create("busy")->AddComponent<Busy>();
    // Stepped once untimed, so the new objects' first-frame work stays out of the measurement.
    engine::Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        engine::Runtime::Step(1.0 / 60.0);
    // Inverted rate, time / (iterations * objects), in seconds: 50 us a frame over 1000 objects
    // gives 5e-8, or 50 ns each.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(objects),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FrameOfThousandObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
