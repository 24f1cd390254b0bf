#pragma once

#include "engine/math/Color.h"
#include "profile/ItemID.h"

#include <cstdint>
#include <string>
#include <vector>

// Fixed lists cut out of the id space by value range. Each list holds only named members, ascending,
// and is built once on first use; the lists are shared and never change afterwards.
class ItemType final {
public:
    ItemType() = delete;

    static const std::vector<ItemID>& IapPacks();
    static const std::vector<ItemID>& Map_1();
    static const std::vector<ItemID>& Map_Boss();
    static const std::vector<ItemID>& Bots();
    static const std::vector<ItemID>& Repairer();
    static const std::vector<ItemID>& Enemies();
    static const std::vector<ItemID>& EnemiesBasic();
    static const std::vector<ItemID>& BossNormal();
    static const std::vector<ItemID>& ManhSung();
    static const std::vector<ItemID>& Cars();
    static const std::vector<ItemID>& Skins();
    static const std::vector<ItemID>& SkinsMain();
    static const std::vector<ItemID>& SkinsBot();
    static const std::vector<ItemID>& SkinWeapon();
    static const std::vector<ItemID>& Quest();
    static const std::vector<ItemID>& BonusQuestIndex();
    static const std::vector<ItemID>& BonusWeekIndex();
    static const std::vector<ItemID>& QuestWeek();
    static const std::vector<ItemID>& QuestContains();

    static bool IsIapPack(ItemID id);
    static bool IsSkin(ItemID id);
    static bool IsWeapon(ItemID id);

    // A colour channel as a byte: clamped to 0..1, scaled to 255, truncated toward zero.
    static std::uint8_t ToByte(float value);
    // "#RRGGBB" in upper-case hexadecimal; alpha is ignored.
    static std::string ToRGBHex(engine::Color color);
};
