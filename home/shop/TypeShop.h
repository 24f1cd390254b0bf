#pragma once

// What a shop tab sells: the free ladders of gold and hammers, and their packs.
enum class TypeShop : int {
    ShopGold = 0,
    ShopHammer = 1,
    ShopGold_IAP = 2,
    ShopHammer_IAP = 3,
};
