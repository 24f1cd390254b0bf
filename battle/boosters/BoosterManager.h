#pragma once

#include "battle/boosters/Booster.h"
#include "battle/boosters/NameBooster.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The battle's booster registry: the cards on offer, the cards taken and the boosters in force,
// which the car, the gun and the allies test.
class BoosterManager : public engine::Behaviour {
public:
    static constexpr const char* kResourcePath = "Scriptable/Boosters";

    static inline engine::Ref<BoosterManager> instance;

    // The booster panel draws from these.
    std::vector<Booster> boosters;
    // The cards taken in this battle, in order.
    std::vector<Booster> boostersSelected;
    // The HUD's VIP buttons, in slot order.
    std::vector<Booster> boosterVip;
    // A name may occur more than once.
    std::vector<NameBooster> listBoost;
    std::vector<Booster> temp;
    // The pool of the panel's extra card.
    std::vector<Booster> boostersExtra;

    // Two different cards of `boosters`, leaving out those taken in this battle but for the three
    // that may be taken again. Fewer when fewer are left.
    std::vector<Booster> GetListBoosterRandom();
    // One card of `boostersExtra`; none when it is empty.
    std::optional<Booster> GetBoosterExtraRandom() const;

    bool Has(NameBooster name) const { return std::ranges::find(listBoost, name) != listBoost.end(); }
    // Removes one occurrence of the name.
    void Remove(NameBooster name) {
        if (auto it = std::ranges::find(listBoost, name); it != listBoost.end())
            listBoost.erase(it);
    }

    // Takes the card lists from the data when the scene did not fill them.
    void Awake() override;
    // The boosters in force and the cards taken, for dumps.
    std::string DumpInfo() const override;

    // The card records of the data, and one named list of them ("boosters", "unchanged", ...).
    static const std::vector<Booster>& Cards();
    static std::optional<Booster> Card(NameBooster name);
    static std::vector<Booster> CardList(std::string_view key);
};
