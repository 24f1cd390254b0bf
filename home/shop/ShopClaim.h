#pragma once

#include "profile/records/ItemValue.h"

// The claim popup as the shop and the collection open it: it fills itself with the reward once
// open, and the shop's packs and hammers then hide its X2 and no-thanks buttons.
struct ShopClaim final {
    enum class Buttons { AsThePopupSets, CollectOnly, CollectOnlyKeepNoThanks };

    static void Open(ItemValue reward, Buttons buttons);
};
