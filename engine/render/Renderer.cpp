#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

uint64_t gNextIndex = 0;

// Outlives every object, since objects may still be destroyed during static destruction.
std::map<uint64_t, Renderer*>& Live() {
    static auto* live = new std::map<uint64_t, Renderer*>();
    return *live;
}

} // namespace

Renderer::Renderer() : creationIndex_(++gNextIndex) {
    Live()[creationIndex_] = this;
}

Renderer::~Renderer() {
    Live().erase(creationIndex_);
}

bool Renderer::isVisible() const {
    return enabled() && gameObject().activeInHierarchy();
}

std::vector<Renderer*> Renderer::All() {
    std::vector<Renderer*> out;
    out.reserve(Live().size());
    for (auto& [index, r] : Live())
        out.push_back(r);
    return out;
}

} // namespace engine
