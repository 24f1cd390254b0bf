#pragma once

#include "home/workshop/Gun.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class InventoryPanel;

// One slot of the gun slot panel. A gun dragged from one slot onto another changes which gun the
// slots hold, in memory only; the slots keep the look their set-up gave them.
class GunButton final : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::GameObject> focusImage;
    engine::Ref<engine::Image> iconGun;
    engine::Ref<engine::GameObject> blackImg;
    engine::Ref<engine::GameObject> star;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::GameObject> watchAds;
    engine::Ref<engine::GameObject> goldLock;
    // The gun shown, and the slot's own; both belong to the panel.
    std::shared_ptr<Gun> gun;
    std::shared_ptr<Gun> gunBase;
    engine::Ref<InventoryPanel> panel;

    void SetUp(std::shared_ptr<Gun> record);

    void OnPointEnter();
    void OnBeginDrag();
    void OnEndDrag();
    void OnPointExit();

    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    // The event system drags only what takes drag moves; the slot needs none of them.
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    std::string DumpInfo() const override;

private:
    std::string GunTypeName() const;
};
