// Must not compile: the condition owns a string, which g++ 12 would destroy twice.
#include "engine/core/Routine.h"

#include <string>

engine::Routine Wait(std::string name) {
    co_await engine::WaitUntil([name] { return name.empty(); });
}
