#pragma once

#include "home/workshop/GunInventory.h"

#include <vector>

// The gun definitions of both tabs, read once from the data file and never changed afterwards.
class GunTable final {
public:
    static constexpr const char* kResourcePath = "Home/GunInventory";

    std::vector<GunInventory> guns;
    std::vector<GunInventory> listExtraGun;

    static const GunTable& Instance();
    static GunTable Read(const char* resourcePath);
};
