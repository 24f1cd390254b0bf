#include "support/TempDataDir.h"

#include <cstdlib>
#include <string>

namespace railfort::testing {

TempDataDir::TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "railfort-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDataDir::~TempDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace railfort::testing
