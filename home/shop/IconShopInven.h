#pragma once

#include "home/shop/ShopInventory.h"
#include "home/shop/TypeShop.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace engine

// One shop offer cell: a pack with its price, or one step of a free ad ladder.
class IconShopInven final : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "IconShopInven";
    // A free ladder has this many steps; the sixth ad starts it again.
    static constexpr std::int32_t kLadderSteps = 5;

    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> IconCollect;
    ShopInventory inventory;
    engine::Ref<engine::Button> buttonBuy;
    const engine::Sprite* btnShopYellow = nullptr;
    const engine::Sprite* btnShopGreen = nullptr;
    const engine::Sprite* btnShopBlue = nullptr;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> FxIcon;
    engine::Ref<engine::Text> indexStt;
    engine::Material matterGray;
    engine::Ref<engine::GameObject> Tick;
    engine::Ref<engine::GameObject> indexSttIcon;
    engine::Ref<engine::GameObject> IconNext;
    engine::Ref<engine::GameObject> IconAds;
    TypeShop typeShop = TypeShop::ShopGold_IAP;

    void SetUp(const ShopInventory& offer, TypeShop type);
    // Shows this free step against the ladder's next step k.
    void ResetUp(std::int32_t k);
    void SetCurrentPack();
    void OnClaim();

    // The next free step after one more ad: 0 to 4, wrapping after the fifth.
    static std::int32_t NextStep(std::int32_t watched);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string DumpInfo() const override;

private:
    void Unbind();
    static void ClaimAds(ItemValue reward);
    static void ClaimPack(ItemValue reward);
};
