/*
 * Grants shop packs and reads the list their price labels come from. PurchaseProduct leaves the
 * pack and callback in the two pending fields and starts GrantRoutine, which waits for focus,
 * raises the profile counts, reports to analytics and answers last. The template at the end builds
 * the manager object and fills its packs from the data file.
 */
#include "profile/buy/InAppManager.h"

#include "profile/User.h"
#include "services/FirebaseManager.h"

#include "framework/DontDestroy.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"

void InAppManager::PurchaseProduct(ItemID pack, Callback callback) {
    // Ends a grant still waiting for focus, so two routines never share the pending fields. The
    // replaced purchase is neither granted nor answered.
    StopAllCoroutines();
    pendingPack = pack;
    pendingCallback = std::move(callback);
    StartCoroutine(GrantRoutine());
}

engine::Routine InAppManager::GrantRoutine() {
    while (!engine::Application::isFocused)
        co_await engine::NextFrame{};
    const ItemID pack = pendingPack;
    engine::Debug::Log("Purchase Success " + ToString(pack));
    User& user = User::Instance();
    // The purchase is kept as a count under the pack's own id, beside one count shared by all
    // packs. Both are raised before the callback runs, so the caller already sees them.
    user.Item(pack) += 1;
    user.Item(ItemID::IAP_Count) += 1;
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->iapPurchased(ToString(pack));
    // Taken first: the callback may start the next purchase.
    Callback callback = std::move(pendingCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    pendingCallback = nullptr;
    if (callback)
        callback(true);
}

std::string InAppManager::GetPrice(ItemID pack) const {
    for (const IAPPack& entry : packs)
        if (entry.skuID == pack)
            return entry.DefaultPrice();
    return {};
}

std::vector<IAPPack> InAppManager::ReadPacks(const char* resourcePath) {
    std::vector<IAPPack> read;
    const nlohmann::json* data = engine::Resources::LoadJson(resourcePath);
    // A missing file or one of the wrong shape gives an empty list and a warning.
    if (!data || !data->is_object() || !data->contains("packs") || !(*data)["packs"].is_array()) {
        engine::Debug::LogWarning(std::string(resourcePath) + ": no packs");
        return read;
    }
    for (const auto& entry : (*data)["packs"]) {
        // A row without a numeric price is skipped without a warning, unlike an unknown id below.
        if (!entry.is_object() || !entry.contains("defaul_USD") || !entry["defaul_USD"].is_number())
            continue;
        const auto id = ItemIDFromName(entry.value("skuID", std::string()));
        if (!id) {
            engine::Debug::LogWarning(std::string(resourcePath) + ": unknown pack " +
                                      entry.value("skuID", std::string()));
            continue;
        }
        read.push_back({*id, entry["defaul_USD"].get<float>()});
    }
    return read;
}

namespace {

engine::TemplateRegistration inAppTemplate("InAppManager", [](engine::GameObject& root) {
    root.AddComponent<DontDestroy>();
    root.AddComponent<InAppManager>()->packs = InAppManager::ReadPacks(InAppManager::kResourcePath);
});

} // namespace
