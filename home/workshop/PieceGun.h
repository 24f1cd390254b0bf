#pragma once

#include "profile/ItemID.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

// One piece row of the workshop's info panel: owned against needed, marked when short.
class PieceGun final : public engine::Behaviour {
public:
    ItemID IDManhSung = ItemID::None;
    engine::Ref<engine::Text> amountText;
    // The owned count, read each time the row shows.
    std::int32_t amount = 0;
    engine::Ref<engine::Image> notEnought;

    void SetUp(std::int32_t needed);
    void ReadAmount();

    void OnEnable() override;
    std::string DumpInfo() const override;
};
