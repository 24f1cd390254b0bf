#pragma once

#include <filesystem>

namespace railfort::testing {

// A fresh, empty folder for one test's files, removed again when the test ends.
class TempDataDir final {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace railfort::testing
