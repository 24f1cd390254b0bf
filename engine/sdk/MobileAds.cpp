/*
 * Simulates a start-up that completes after the settings' latency.
 */
#include "engine/sdk/MobileAds.h"

#include "engine/sdk/Services.h"

namespace engine::sdk {
namespace {

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

} // namespace

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    Services::Post(Due::After(Services::settings().latency), "mobile ads: initialized",
                   [onInitialized = std::move(onInitialized)] {
                       // Set before the callback, so code in it already sees initialized() as
                       // true. An empty callback is allowed; the flag is set all the same.
                       Initialized() = true;
                       if (onInitialized)
                           onInitialized(InitializationStatus{});
                   });
}

bool MobileAds::initialized() {
    return Initialized();
}

} // namespace engine::sdk
