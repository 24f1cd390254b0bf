#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/serial/Serializer.h"
#include "framework/DataPersistent.h"
#include "tests/engine/serial/ProfileRecords.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A data folder of its own for the run, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "railfort-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern)
                                          : std::filesystem::temp_directory_path();
        engine::Application::SetPersistentDataPath(path_);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Encoding the profile and handing it to the writer thread, as a save of a record the caller owns
// does; the writes themselves are off this thread.
void BM_SaveProfile(benchmark::State& state) {
    BenchFolder folder;
    fixture::BigProfile profile = fixture::MakeBigProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(DataPersistent::SaveData("UserDataPath", &profile));
    DataPersistent::Flush();
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(engine::serial::Serialize(profile).size()));
}
BENCHMARK(BM_SaveProfile);

// The same bytes written to a temporary file and renamed over the old one, without encoding.
void BM_SaveProfileBytesOnly(benchmark::State& state) {
    BenchFolder folder;
    std::string bytes = engine::serial::Serialize(fixture::MakeBigProfile());
    std::filesystem::path path = folder.path() / "UserDataPath";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::WriteFileAtomic(path, bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveProfileBytesOnly);

void BM_EncodeProfile(benchmark::State& state) {
    fixture::BigProfile profile = fixture::MakeBigProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::serial::Serialize(profile));
}
BENCHMARK(BM_EncodeProfile);

void BM_DecodeProfile(benchmark::State& state) {
    std::string bytes = engine::serial::Serialize(fixture::MakeBigProfile());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::serial::Deserialize<fixture::BigProfile>(bytes));
}
BENCHMARK(BM_DecodeProfile);

} // namespace
