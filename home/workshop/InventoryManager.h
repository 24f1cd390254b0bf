#pragma once

#include "home/workshop/GunInventory.h"
#include "home/workshop/TypeGunUpgrade.h"

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Transform;
struct Sprite;
} // namespace engine

class GunInforUI;

// The gun workshop: main and extra guns in two tabs, built from gun pieces and equipped.
class InventoryManager final : public Vardo::Core::Popup {
public:
    // Copies of the gun table, so the owned marks a list sets never reach the table.
    std::vector<GunInventory> guns;
    std::vector<GunInventory> listExtraGun;
    engine::Ref<engine::Transform> gunGroup;
    std::string gunButtonPrefab;
    engine::Ref<GunInforUI> gunInfor;
    // The gun chosen when the list was built: the first one not owned, else none.
    GunInventory* gunInventory = nullptr;
    TypeGunUpgrade typeGunUpgrade = TypeGunUpgrade::SungChinh;
    engine::Ref<engine::Button> tabSungChinhBtn;
    engine::Ref<engine::Button> tabSungPhuBtn;
    // The open tab's button looks on, the other off.
    const engine::Sprite* tabOn = nullptr;
    const engine::Sprite* tabOff = nullptr;

    void SetUp();
    // The rebuild after a build, with the gun the info panel shows chosen.
    void SetUpNotSelect();
    void OnTabSungChinh();
    void OnTabSungPhu();

    std::vector<GunInventory>& TabList() {
        return typeGunUpgrade == TypeGunUpgrade::SungChinh ? guns : listExtraGun;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Rebuilds the tab's cells; `chosen` picks the gun whose cell takes the focus.
    template <class Chosen> void Build(Chosen chosen);
    void ShowTabs();
};
