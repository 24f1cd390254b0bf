#include "engine/sdk/JsonLines.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <fstream>
#include <mutex>
#include <set>
#include <string>

namespace engine::sdk {

void AppendJsonLine(std::string_view fileName, const nlohmann::ordered_json& line) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    std::lock_guard lock(mutex);
    auto path = Application::persistentDataPath() / std::string(fileName);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 from a caller is replaced rather than thrown on: the line is still written.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out && reported.insert(std::string(fileName)).second)
        Debug::LogError("Cannot append to " + path.string());
}

} // namespace engine::sdk
