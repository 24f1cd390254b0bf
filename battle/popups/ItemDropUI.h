#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

// One reward icon of a result popup; a gold icon shows its amount times the multiplier under the
// popup's arrow.
class ItemDropUI final : public engine::Behaviour {
public:
    static constexpr const char* kCoinDrop = "ItemDrop/CoinDrop";
    static constexpr const char* kTicketDrop = "ItemDrop/TicketDrop";

    engine::Ref<engine::GameObject> bg1;
    engine::Ref<engine::GameObject> bg2;
    engine::Ref<engine::Image> iconItem;
    engine::Ref<engine::Text> amountItem;
    std::int32_t amount = 0;
    bool isCoin = false;

    void SetUp(const std::string& icon, std::int32_t value, bool coin);
    void Update() override;

    // Builds an icon from its template under `parent` and sets it up.
    static ItemDropUI* Spawn(const char* templateName, engine::Transform& parent, const std::string& icon,
                             std::int32_t value, bool coin);
    // Destroys every icon under `parent`.
    static void Clear(engine::Transform& parent);
};
