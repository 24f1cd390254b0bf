#pragma once

#include "profile/buy/IAPPack.h"

#include "framework/Singleton.h"

#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

// Shop packs. This platform has no store: a purchase grants its pack once the game has focus.
class InAppManager final : public Singleton<InAppManager> {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* kResourcePath = "Manager/InAppManager";

    std::vector<IAPPack> packs;

    // Grants the pack and reports true through the callback (one purchase at a time: a new one
    // replaces a purchase still waiting for focus).
    void PurchaseProduct(ItemID pack, Callback callback);
    // The price label of the first listed pack with that id; empty for a pack not listed.
    std::string GetPrice(ItemID pack) const;

    // Reads the packs of a data file: {"packs": [{"skuID": "pack_coin199", "defaul_USD": 1.99}]}.
    static std::vector<IAPPack> ReadPacks(const char* resourcePath);

private:
    engine::Routine GrantRoutine();

    ItemID pendingPack = ItemID::None;
    Callback pendingCallback;
};
