#pragma once

#include "home/shop/TypeCollection.h"
#include "home/workshop/GunInventory.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Transform;
struct Sprite;
} // namespace engine

// The gun collection: a one-time gold reward for every owned gun, main and extra guns in two tabs.
class PopupCollection final : public Vardo::Core::Popup {
public:
    std::vector<GunInventory> guns;
    std::vector<GunInventory> ExtraGuns;
    engine::Ref<engine::Button> btnClickSungChinh;
    engine::Ref<engine::Button> btnClickSungPhu;
    engine::Ref<engine::Transform> gunGroup;
    TypeCollection typeCollection = TypeCollection::SungChinh;
    std::string prefabCellGuns;
    const engine::Sprite* btnOn = nullptr;
    const engine::Sprite* btnOff = nullptr;

    void SetUp();
    void ClickSungChinh();
    void ClickSungPhu();

    void OnEnable() override;
};
