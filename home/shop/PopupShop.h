#pragma once

#include "home/shop/ShopInventory.h"
#include "home/shop/TypeShop.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Transform;
struct Sprite;
} // namespace engine

// The shop: gold and hammer packs, and a free ladder of five ads for each currency.
class PopupShop final : public Vardo::Core::Popup {
public:
    static constexpr const char* kResourcePath = "Home/PopupShop";

    engine::Ref<engine::Button> btnGoldIAP;
    engine::Ref<engine::Button> btnHammerIAP;
    engine::Ref<engine::Button> btnGoldADS;
    engine::Ref<engine::Button> btnHammerADS;
    const engine::Sprite* btnOn = nullptr;
    const engine::Sprite* btnOff = nullptr;
    std::string prefabCell;
    engine::Ref<engine::Transform> parentCell;
    TypeShop TypeProduct = TypeShop::ShopGold_IAP;
    std::vector<ShopInventory> _ShopGoldIAP;
    std::vector<ShopInventory> _ShopHammerIAP;
    std::vector<ShopInventory> _ShopGold;
    std::vector<ShopInventory> _ShopHammer;

    void ButtonGoldIAP();
    void ButtonHammerIAP();
    void ButtonGoldAds();
    void ButtonHammerAds();
    void SetSpriteButton();
    void SpawnCell(const std::vector<ShopInventory>& list);

    // Rebinds the tabs. Opened with no tab chosen, the shop shows the tab it last had, or the gold packs the
    // first time.
    void OnShow() override;

private:
    void OpenTab(TypeShop type, engine::Button* button, const std::vector<ShopInventory>& list);
    void BindTabs();

    bool hasTab_ = false;
};
