#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kMaxCaptured = 100000;

struct LogState {
    // The remote-configuration continuation logs from a worker thread.
    std::mutex mutex;
    std::vector<LogEntry> captured;
    bool echo = true;
};

LogState& State() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* state = new LogState();
    return *state;
}

void Write(LogType type, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        const char* prefix = type == LogType::Error     ? "[error] "
                             : type == LogType::Warning ? "[warning] "
                                                        : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    // Long headless runs log a lot; keep the newest half when full rather than grow without bound.
    if (s.captured.size() >= kMaxCaptured)
        s.captured.erase(s.captured.begin(), s.captured.begin() + kMaxCaptured / 2);
    s.captured.push_back({type, std::string(message)});
}

} // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
const std::vector<LogEntry>& Debug::Captured() {
    return State().captured;
}
void Debug::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}
void Debug::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

bool Debug::Contains(std::string_view text, LogType type) {
    std::lock_guard lock(State().mutex);
    for (const auto& e : State().captured)
        if (e.type == type && e.message.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace engine
