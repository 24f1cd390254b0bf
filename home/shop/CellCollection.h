#pragma once

#include "home/workshop/GunInventory.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace engine

// One gun of the collection: its one-time gold reward, claimable once the gun is owned.
class CellCollection final : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "CellCollection";
    static constexpr float kDimAlpha = 0.5f;

    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> btnClame;
    const engine::Sprite* bgUnlockFalse = nullptr;
    const engine::Sprite* bgUnlockTrue = nullptr;
    // The claim button's look: gold while claimable, steel while the gun is not owned.
    const engine::Sprite* claimOn = nullptr;
    const engine::Sprite* claimOff = nullptr;
    engine::Ref<engine::GameObject> objTick;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Image> imgcoin;
    GunInventory inventoryGun;
    engine::Ref<engine::Image> bgr;

    void SetUp(const GunInventory& gun);
    void OnClaim();
    void SetColerBtn();

    // Whether this gun's reward was already taken.
    bool IsClaimed() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string DumpInfo() const override;
};
