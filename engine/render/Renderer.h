#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Painter;

// Anything drawn in the world, sorted by sorting layer, then sorting order, then creation order.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetMaterial(Material m) { material_ = std::move(m); }
    uint64_t creationIndex() const { return creationIndex_; }

    bool isVisible() const;
    virtual void Draw(Painter& painter, const Camera& camera) = 0;

    // Every renderer alive, in creation order.
    static std::vector<Renderer*> All();

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    Material material_;
    uint64_t creationIndex_;
};

} // namespace engine
