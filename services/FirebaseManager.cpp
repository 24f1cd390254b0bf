#include "services/FirebaseManager.h"

#include "engine/core/Debug.h"

#include <string>

FirebaseManager* FirebaseManager::Instance() {
    static FirebaseManager manager;
    return &manager;
}

void FirebaseManager::UserProperty(std::string_view, std::string_view, std::string_view) {}

void FirebaseManager::earn_virtual_currency(ItemID item, int amount, std::string_view placement) {
    if (placement == "None") {
        return;
    }
    LogCurrency("earn_virtual_currency", item, amount, placement);
}

void FirebaseManager::spend_virtual_currency(ItemID item, int amount, std::string_view placement) {
    LogCurrency("spend_virtual_currency", item, amount, placement);
}

void FirebaseManager::LogCurrency(std::string_view event, ItemID item, int amount,
                                  std::string_view placement) const {
    engine::Debug::Log("___________ " + std::string(event) + " ___________");
    engine::Debug::Log("item_id: " + ToString(item) + ", value: " + std::to_string(amount) +
                       ", placement: " + std::string(placement));
}
