#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/serial/SaveQueue.h"
#include "engine/serial/Serializer.h"
#include "framework/DataPersistent.h"
#include "profile/User.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace {

// A first-run profile in a data folder of its own, removed at the end.
class ProfileFolder {
public:
    ProfileFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "railfort-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern)
                                          : std::filesystem::temp_directory_path();
        engine::Application::SetPersistentDataPath(path_);
        engine::Debug::SetEcho(false);
        User::Instance().Init();
        DataPersistent::Flush();
    }
    ~ProfileFolder() {
        DataPersistent::Flush();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

// The six counter writes of one enemy death: its gold, the car's experience and the kill quests.
constexpr std::array<ItemID, 6> kDeathWrites{
    ItemID::Gold,           ItemID::expCarCurrent,   ItemID::Kill100Zombies,
    ItemID::Kill400Zombies, ItemID::Kill1000Zombies, ItemID::Kill1500Zombies};

// The main thread's share of a frame in which 30 enemies die: 180 counter writes, then the
// frame's end encoding the profile once and handing it to the writer. The write to disk runs on
// the writer thread and is waited for outside the timing.
void BM_ThirtyDeathsInOneFrame(benchmark::State& state) {
    ProfileFolder folder;
    User& user = User::Instance();
    for (auto _ : state) {
        for (int death = 0; death < 30; ++death) {
            for (ItemID id : kDeathWrites)
                user.Item(id) += 1;
        }
        engine::serial::SaveQueue::HandOverMarked();
        state.PauseTiming();
        DataPersistent::Flush();
        state.ResumeTiming();
    }
    state.counters["writes"] = 30.0 * kDeathWrites.size();
}
BENCHMARK(BM_ThirtyDeathsInOneFrame)->Unit(benchmark::kMicrosecond);

// The one encode of the profile a frame with saves pays.
void BM_EncodeUserProfile(benchmark::State& state) {
    ProfileFolder folder;
    const UserData& data = *User::Instance().userData;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string encoded = engine::serial::Serialize(data);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeUserProfile)->Unit(benchmark::kMicrosecond);

} // namespace
