/*
 * Looks the store identifier up in the services settings at each call.
 */
#include "services/ValueRemote.h"

#include "engine/sdk/Services.h"

std::string ValueRemote::APPID_ANDROID() {
    return engine::sdk::Services::settings().Id("storeId");
}
