#pragma once

#include "battle/boosters/NameBooster.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

// The battle's booster registry: the boosters in force, which the car, the gun and the allies
// test. The cards, the draw and the panels grow on it.
class BoosterManager : public engine::Behaviour {
public:
    static inline engine::Ref<BoosterManager> instance;

    // A name may occur more than once.
    std::vector<NameBooster> listBoost;
    // The cards taken in this battle, in order.
    std::vector<NameBooster> boostersSelected;

    bool Has(NameBooster name) const { return std::ranges::find(listBoost, name) != listBoost.end(); }
    // Removes one occurrence of the name.
    void Remove(NameBooster name) {
        if (auto it = std::ranges::find(listBoost, name); it != listBoost.end())
            listBoost.erase(it);
    }

    void Awake() override { instance = this; }
};
