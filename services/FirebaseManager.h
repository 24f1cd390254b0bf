#pragma once

#include "profile/ItemID.h"

#include <string_view>

// The game's layer over analytics. Until analytics has been initialised every event and user
// property is dropped; the event functions still write their debug lines.
class FirebaseManager final {
public:
    // The one manager; nullptr when none exists.
    static FirebaseManager* Instance();

    bool firebaseInitialized() const { return initialized_; }

    void UserProperty(std::string_view name, std::string_view value, std::string_view placement = {});
    // Nothing when the placement text is "None".
    void earn_virtual_currency(ItemID item, int amount, std::string_view placement);
    void spend_virtual_currency(ItemID item, int amount, std::string_view placement);

private:
    void LogCurrency(std::string_view event, ItemID item, int amount, std::string_view placement) const;

    bool initialized_ = false;
};
