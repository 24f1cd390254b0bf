/*
 * Tells scripted runs where a tap on an object would land and why it might do nothing, and
 * installs these answers as driver hooks. WhyNotTappable goes from the object's own state to its
 * screen point and then to a raycast at that point, asking whether the object hit would bring the
 * click to the right place. An empty string means no obstacle was found.
 */
#include "engine/backend/DriverSupport.h"

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/DriverHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

std::optional<Vector2> ScreenPointOf(GameObject& go) {
    Canvas::ForceUpdateCanvases();
    if (auto* rt = dynamic_cast<RectTransform*>(&go.transform()))
        if (Canvas* canvas = go.GetComponentInParent<Canvas>()) {
            UiSpace space = canvas->space();
            auto c = rt->GetWorldCorners();
            // Midpoint of corners 0 and 2 in screen space: (100, 40) and (300, 120) give (200,
            // 80).
            return (space.ToScreen(c[0]) + space.ToScreen(c[2])) * 0.5f;
        }
    if (Camera* cam = Camera::main())
        return Vector2(cam->WorldToScreenPoint(go.transform().position()));
    return std::nullopt;
}

bool IsWithin(const GameObject& inner, const GameObject& outer) {
    // The walk starts at inner itself, so an object counts as within itself.
    for (const Transform* t = &inner.transform(); t; t = t->parent())
        if (t == &outer.transform())
            return true;
    return false;
}

} // namespace

std::string DriverSupport::WhyNotTappable(GameObject& go) {
    if (!go.activeInHierarchy())
        return "it is inactive";
    if (auto* s = go.GetComponent<Selectable>(); s && !s->IsInteractable())
        return "it is not interactable";
    auto point = ScreenPointOf(go);
    if (!point)
        return {};
    // The far edges are outside: at a width of 1280, x may run from 0 to just under 1280.
    if (point->x < 0.f || point->y < 0.f || point->x >= static_cast<float>(Screen::width) ||
        point->y >= static_cast<float>(Screen::height))
        return "it is off screen";
    GameObject* hit = EventSystem::Raycast(*point);
    bool isUi = go.GetComponentInParent<Canvas>() != nullptr;
    // An object outside any canvas may take no raycast at all, so a miss is held against UI
    // objects alone.
    if (!hit)
        return isUi ? "nothing under its centre catches the pointer" : std::string{};
    if (IsWithin(*hit, go))
        return {};
    // The hit may lie outside go and still lead to the same click handler, as when go is a label
    // and the hit is the button around it.
    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (handler && handler == ExecuteEvents::GetEventHandler<IPointerClickHandler>(&go))
        return {};
    return "it is covered by " + hit->HierarchyPath();
}

void DriverSupport::Install() {
    DriverHooks::screenPointOf = ScreenPointOf;
    DriverHooks::whyNotTappable = WhyNotTappable;
    DriverHooks::clickables = [] {
        std::vector<GameObject*> found;
        detail::ForEachLoadedObject(false, [&](GameObject& go) {
            if (ExecuteEvents::CanHandle<IPointerClickHandler>(go))
                found.push_back(&go);
            return true;
        });
        return found;
    };
    DriverHooks::screenshot = [](const std::string& file) {
        Backend* b = Backend::current();
        return b && b->Screenshot(file);
    };
}

} // namespace engine
