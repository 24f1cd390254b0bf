#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Camera;
class RectTransform;

// The root of a UI tree. A screen-space canvas covers the screen (through its camera at plane
// distance, or one to one with screen pixels when it has none) and draws over the world, canvases
// in sorting layer and order; a world-space canvas sits in the world and sorts with the sprites.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* c);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string n) { sortingLayerName_ = std::move(n); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    // Canvas units to screen pixels, from the scaler.
    float scaleFactor() const { return scaleFactor_; }
    uint64_t creationIndex() const { return creationIndex_; }

    bool isRootCanvas() const;
    bool isScreenSpace() const { return renderMode_ != RenderMode::WorldSpace; }
    // The camera a screen-space canvas projects through (null: screen pixels).
    UiSpace space() const;

    void Awake() override;
    std::string DumpInfo() const override;

    // Places and sizes the root rectangle for the screen, then lays out its tree.
    void Refresh();
    // Refreshes every active root canvas: the layout pass before input and before drawing.
    static void ForceUpdateCanvases();
    // Active root canvases in drawing order (sorting layer, order, creation).
    static std::vector<Canvas*> RootCanvases();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.f;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.f;
    uint64_t creationIndex_;
};

} // namespace engine
