#include "support/TempDataDir.h"

#include "engine/serial/SaveQueue.h"

#include <cstdlib>
#include <string>

namespace railfort::testing {

TempDataDir::TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "railfort-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDataDir::~TempDataDir() {
    // A save still on its way would otherwise bring the folder back after it is removed.
    engine::serial::SaveQueue::DiscardAll();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace railfort::testing
