#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/DataPersistent.h"
#include "profile/User.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// One counter write of a first-run profile on the main thread: the setter marks the profile, which
// is written at the end of the frame (see SaveFrameBench for the frame's whole cost).
void BM_ProfileItemWrite(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("railfort-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    engine::Debug::SetEcho(false);
    User& user = User::Instance();
    user.Init();
    std::int32_t value = 0;
    for (auto _ : state) {
        user.Item(ItemID::Kill100Zombies) = ++value;
    }
    DataPersistent::Flush();
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(dir / User::UserDataPath));
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_ProfileItemWrite)->Unit(benchmark::kMicrosecond);

} // namespace
