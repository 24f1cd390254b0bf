/*
 * Passes a despawned object to the registered callbacks, in the order they were added.
 */
#include "engine/core/Despawn.h"

#include <vector>

namespace engine {
namespace {

// Built on first use, so static initialisers elsewhere can register in any order.
std::vector<std::function<void(GameObject&)>>& Listeners() {
    static std::vector<std::function<void(GameObject&)>> listeners;
    return listeners;
}

} // namespace

void Despawn::Notify(GameObject& go) {
    for (auto& l : Listeners())
        l(go);
}

void Despawn::AddListener(std::function<void(GameObject&)> listener) {
    Listeners().push_back(std::move(listener));
}

} // namespace engine
