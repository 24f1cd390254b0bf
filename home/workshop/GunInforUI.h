#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class InventoryManager;
class PieceGun;
struct GunInventory;

// The workshop's info panel: the chosen gun, its piece rows, and its build or equip button.
class GunInforUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameGun;
    engine::Ref<engine::Image> iconGun;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Button> equipBtn;
    engine::Ref<engine::Button> equipedBtn;
    std::vector<engine::Ref<PieceGun>> pieceGuns;
    // The workshop's own copy of the gun shown; none until a gun is chosen.
    GunInventory* gunInventory = nullptr;
    engine::Ref<InventoryManager> inventoryManager;
    engine::Ref<engine::GameObject> TutSelect;
    std::vector<engine::Ref<engine::GameObject>> tutTam;

    // Shows the gun; with none, keeps what it showed.
    void SetUp(GunInventory* gun);
    void SetAmountPieceGun();
    bool CaculatePiece() const;
    void UnLockGun();
    void UnLockGunDone();
    void EquipGun();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unbind();
    void ShowTutorial(bool shown);
};
