#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

struct GunInventory;

// One gun of the workshop's list: picture, name, whether it is owned or can be built.
class GunButtonInventory final : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "GunButtonInventory";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameGun;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::GameObject> focus;
    // The workshop's own copy of the gun; the workshop outlives its cells.
    GunInventory* gunInventory = nullptr;

    void SetUp(GunInventory& gun);
    bool CaculatePiece() const;
    void ButtonSelect();
    // Another gun was tapped: this cell loses its focus.
    void OnViewGun(GunInventory* gun);
    void FirstSelect();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string DumpInfo() const override;

private:
    void Unbind();
};
