/*
 * Turns the exception being handled into one logged error line.
 */
#include "engine/core/GameCall.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

#include <exception>
#include <string>

namespace engine::detail {

void ReportGameException(const Object* target, uint32_t slot, uint32_t generation,
                         std::string_view message) noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the current exception to reach its text; outside a catch block this would end
        // the program.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string line = "Exception in " + std::string(message);
    // Checked by slot before name() is read, as target may dangle by now.
    if (target && Object::IsAlive(slot, generation))
        line += " of '" + target->name() + "'";
    line += ": " + what;
    try {
        Debug::LogError(line);
    } catch (...) {
        // Nothing is left to tell it with.
    }
}

} // namespace engine::detail
