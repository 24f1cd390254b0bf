/*
 * Keeps a registry of live canvases, fits the root ones to the screen and starts the layout of
 * their trees. The constructor and destructor maintain the registry, RootCanvases filters and
 * sorts it, and ForceUpdateCanvases calls Refresh on each result. The scale factor and root
 * rectangle are computed only in Refresh, so a change of screen size, camera or scaler shows after
 * the next call.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {
namespace {

// Indices only grow, so walking the map in key order visits the oldest canvas first.
uint64_t gNextCanvas = 0;

// Outlives every object, since objects may still be destroyed during static destruction.
std::map<uint64_t, Canvas*>& Live() {
    static auto* live = new std::map<uint64_t, Canvas*>();
    return *live;
}

} // namespace

Canvas::Canvas() : creationIndex_(++gNextCanvas) {
    Live()[creationIndex_] = this;
}

Canvas::~Canvas() {
    Live().erase(creationIndex_);
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}

void Canvas::SetWorldCamera(Camera* c) {
    worldCamera_ = c;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>())
            return false;
    return true;
}

// A nested canvas uses the space of the canvas around it, whatever its own render mode. The search
// starts at the parent to keep this canvas out of it.
UiSpace Canvas::space() const {
    if (!isRootCanvas())
        if (Transform* p = transform().parent())
            if (Canvas* outer = p->GetComponentInParent<Canvas>())
                return outer->space();
    if (renderMode_ == RenderMode::WorldSpace)
        return UiSpace{Camera::main()};
    if (renderMode_ == RenderMode::ScreenSpaceCamera)
        return UiSpace{worldCamera_.get()};
    return UiSpace{};
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform()))
        gameObject().AddComponent<RectTransform>();
}

void Canvas::Refresh() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt)
        return;
    if (isRootCanvas() && isScreenSpace()) {
        // The minimum of 1 keeps a zero-sized screen from causing a division by zero below.
        float w = static_cast<float>(std::max(1, Screen::width));
        float h = static_cast<float>(std::max(1, Screen::height));
        auto* scaler = GetComponent<CanvasScaler>();
        scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(w, h) : 1.f;
        // The size is divided by this factor, so zero or less falls back to 1.
        if (scaleFactor_ <= 0.f)
            scaleFactor_ = 1.f;
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        // Size times scale gives the screen back: 1600x1200 pixels at factor 2 make a rectangle of
        // 800x600 units.
        rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
        Camera* cam = worldCamera_.get();
        if (renderMode_ == RenderMode::ScreenSpaceCamera && cam) {
            Transform& ct = cam->transform();
            // The view is twice orthographicSize high: with size 5 and 1000 pixels, one pixel is
            // 0.01 world units, and at factor 2 a canvas unit becomes 0.02.
            float unitsPerPixel = 2.f * cam->orthographicSize() / h;
            rt->SetRotation(ct.rotation());
            rt->SetPosition(ct.position() + ct.forward() * planeDistance_);
            float s = scaleFactor_ * unitsPerPixel;
            rt->SetLocalScale({s, s, s});
        } else {
            rt->SetRotation({});
            // Without a camera one world unit is one pixel, so the centred pivot goes to the
            // middle of the screen.
            rt->SetPosition({w / 2.f, h / 2.f, 0.f});
            rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
        }
    }
    LayoutPass::Run(*rt);
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases())
        c->Refresh();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& [index, c] : Live())
        if (c->enabled() && c->gameObject().activeInHierarchy() && c->isRootCanvas())
            out.push_back(c);
    // An overlay canvas draws over every camera canvas whatever its layer (the ad and consent
    // screens must cover an open popup), and so takes the pointer first.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        const bool oa = a->renderMode_ == RenderMode::ScreenSpaceOverlay;
        const bool ob = b->renderMode_ == RenderMode::ScreenSpaceOverlay;
        if (oa != ob)
            return ob;
        int la = SortingLayer::GetLayerValueFromName(a->sortingLayerName_);
        int lb = SortingLayer::GetLayerValueFromName(b->sortingLayerName_);
        if (la != lb)
            return la < lb;
        // On a full tie the stable sort keeps the registry's order, so the older canvas is drawn
        // first.
        return a->sortingOrder_ < b->sortingOrder_;
    });
    return out;
}

std::string Canvas::DumpInfo() const {
    const char* mode = renderMode_ == RenderMode::WorldSpace          ? "world"
                       : renderMode_ == RenderMode::ScreenSpaceCamera ? "camera"
                                                                      : "overlay";
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s layer=%s order=%d scale=%.3g", mode, sortingLayerName_.c_str(),
                  sortingOrder_, scaleFactor_);
    return buf;
}

} // namespace engine
