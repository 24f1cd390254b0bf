#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type;
    std::string message;
};

// The platform log: every line goes to stderr and to an in-memory sink that tests read.
class Debug final {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Safe to log from any thread; read Captured only while no other thread logs.
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    // True when some captured line of the given type contains the text.
    static bool Contains(std::string_view text, LogType type = LogType::Log);
    // Silences stderr (the sink still records); for noisy tests and benchmarks.
    static void SetEcho(bool echo);
};

} // namespace engine
