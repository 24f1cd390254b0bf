/*
 * Composes a frame back to front through a Painter, between one BeginFrame and one EndFrame. The
 * canvases are brought up to date first and split into world and screen ones. The world is then
 * drawn once per camera, and the screen canvases follow. World renderers and world canvases share
 * one sorted list, so that either can lie between two of the other.
 */
#include "engine/backend/FrameRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTraversal.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {
namespace {

void DrawCanvas(Painter& painter, Canvas& canvas) {
    UiSpace space = canvas.space();
    UiTraversal::ForEachGraphic(canvas, [&](Graphic& g, const std::optional<Rect>& clip) {
        float alpha = CanvasGroup::EffectiveAlpha(g.gameObject());
        // Leaving before the clip is pushed keeps every push matched by a pop.
        if (alpha <= 0.f)
            return;
        if (clip)
            painter.PushClip(*clip);
        g.Draw(painter, space, alpha);
        if (clip)
            painter.PopClip();
    });
}

// Exactly one of renderer and canvas is set, and DrawWorld picks the draw call by it.
struct WorldItem {
    int layer;
    int order;
    uint64_t index;
    Renderer* renderer;
    Canvas* canvas;
};

void DrawWorld(Painter& painter, const Camera& camera, const std::vector<Canvas*>& worldCanvases) {
    std::vector<WorldItem> items;
    for (Renderer* r : Renderer::All())
        if (r->isVisible() && (camera.cullingMask() & (1 << (r->gameObject().layer() & 31))))
            items.push_back({SortingLayer::GetLayerValueFromName(r->sortingLayerName()), r->sortingOrder(),
                             r->creationIndex(), r, nullptr});
    // World canvases go with the main camera alone, so several cameras do not draw them
    // repeatedly.
    if (&camera == Camera::main())
        for (Canvas* c : worldCanvases)
            items.push_back({SortingLayer::GetLayerValueFromName(c->sortingLayerName()), c->sortingOrder(),
                             c->creationIndex(), nullptr, c});
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return std::tie(a.layer, a.order) < std::tie(b.layer, b.order);
    });
    for (const WorldItem& item : items) {
        if (item.renderer)
            item.renderer->Draw(painter, camera);
        else
            DrawCanvas(painter, *item.canvas);
    }
}

} // namespace

void FrameRenderer::Render(Painter& painter) {
    Canvas::ForceUpdateCanvases();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Without a camera the frame starts black and goes straight to the screen canvases.
    painter.BeginFrame(cameras.empty() ? Color::black() : cameras.front()->backgroundColor());
    std::vector<Canvas*> screen, world;
    for (Canvas* c : Canvas::RootCanvases())
        (c->isScreenSpace() ? screen : world).push_back(c);
    for (size_t i = 0; i < cameras.size(); ++i) {
        // The first camera's colour already went to BeginFrame; a later camera that does not clear
        // draws over the earlier ones.
        if (i > 0 && cameras[i]->clearsToColor())
            painter.Clear(cameras[i]->backgroundColor());
        DrawWorld(painter, *cameras[i], world);
    }
    for (Canvas* c : screen)
        DrawCanvas(painter, *c);
    painter.EndFrame();
}

} // namespace engine
