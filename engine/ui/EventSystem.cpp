/*
 * Turns the state of mouse button 0 into pointer events on UI objects. Process runs from a
 * PreUpdate hook and takes a gesture through Press, Move and Release, which find the object under
 * the pointer with Raycast and deliver events through ExecuteEvents. They share one PointerState
 * that lives across frames, and handlers receive its event data itself, not a copy. Objects are
 * held there as Ref handles, because a handler may destroy them between two steps.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

#include <algorithm>

namespace engine {
namespace {

struct PointerState {
    PointerEventData data;
    // Objects that were entered and are still owed an exit event.
    std::vector<Ref<GameObject>> hovered;
    bool pressed = false;
};

PointerState& State() {
    static PointerState s;
    return s;
}

// Finds the deepest object that contains both, where an object also contains itself; null when
// they share no tree.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b)
        return nullptr;
    for (Transform* x = &a->transform(); x; x = x->parent())
        for (Transform* y = &b->transform(); y; y = y->parent())
            if (x == y)
                return &x->gameObject();
    return nullptr;
}

int Depth(const Ref<GameObject>& go) {
    int d = 0;
    for (const Transform* t = go ? go->transform().parent() : nullptr; t; t = t->parent())
        ++d;
    return d;
}

void ExitAll(PointerState& s) {
    // Looping over a copy lets a handler change the shared state, for instance through Reset,
    // without upsetting the walk.
    auto hovered = s.hovered;
    s.hovered.clear();
    // Innermost first, as a finger leaves an element before its container.
    std::stable_sort(hovered.begin(), hovered.end(),
                     [](const Ref<GameObject>& a, const Ref<GameObject>& b) { return Depth(a) > Depth(b); });
    for (auto& h : hovered)
        ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](auto& x) { x.OnPointerExit(s.data); });
    s.data.pointerEnter = nullptr;
}

void EnterExit(PointerState& s, GameObject* now) {
    GameObject* before = s.data.pointerEnter.get();
    // With no earlier object to compare, perhaps because it was destroyed, everything still
    // hovered is exited first and the whole new chain is then entered.
    if (!now || !before) {
        ExitAll(s);
        if (!now)
            return;
    }
    if (before == now)
        return;
    // Shared ancestors get no events: moving from one button to its sibling exits the first and
    // enters the second, while their panel stays hovered.
    GameObject* root = CommonRoot(before, now);
    // Chains are taken before any handler runs, since handlers may change the hierarchy.
    auto chain = [root](GameObject* from) {
        std::vector<Ref<GameObject>> out;
        for (Transform* t = from ? &from->transform() : nullptr; t && &t->gameObject() != root;
             t = t->parent())
            out.emplace_back(&t->gameObject());
        return out;
    };
    auto leaving = chain(before), entering = chain(now);
    for (auto& go : leaving) {
        ExecuteEvents::Execute<IPointerExitHandler>(go.get(), [&](auto& x) { x.OnPointerExit(s.data); });
        std::erase_if(s.hovered, [&](const Ref<GameObject>& h) { return !h || h == go; });
    }
    s.data.pointerEnter = now;
    for (auto& go : entering) {
        s.hovered.push_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go.get(), [&](auto& x) { x.OnPointerEnter(s.data); });
    }
}

void Press(PointerState& s, Vector2 p) {
    PointerEventData& d = s.data;
    d.position = p;
    d.delta = {};
    d.pressPosition = p;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    GameObject* hit = EventSystem::Raycast(p);
    d.pointerCurrentRaycast = hit;
    d.pointerPressRaycast = hit;
    EnterExit(s, hit);
    Ref<GameObject> downHandler =
        ExecuteEvents::GetEventHandler<IPointerDownHandler>(d.pointerPressRaycast.get());
    // Remembered before the call, since OnPointerDown may destroy its own object; the press then
    // stays empty and does not pass to a click handler.
    bool hadDownHandler = downHandler.get() != nullptr;
    ExecuteEvents::Execute<IPointerDownHandler>(downHandler.get(), [&](auto& x) { x.OnPointerDown(d); });
    // Read again because the handlers run so far may have destroyed the hit object.
    hit = d.pointerPressRaycast.get();
    GameObject* pressed =
        hadDownHandler ? downHandler.get() : ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    d.clickCount = 1;
    d.clickTime = Time::unscaledTime;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](auto& x) { x.OnInitializePotentialDrag(d); });
    s.pressed = true;
}

void Move(PointerState& s, Vector2 p) {
    PointerEventData& d = s.data;
    d.delta = p - d.position;
    d.position = p;
    GameObject* hit = EventSystem::Raycast(p);
    d.pointerCurrentRaycast = hit;
    EnterExit(s, hit);
    GameObject* drag = d.pointerDrag.get();
    if (!drag)
        return;
    if (!d.dragging) {
        // Distance is measured from the press point, so slow movement adds up: two steps of 6
        // pixels the same way count as 12.
        float moved = (p - d.pressPosition).magnitude();
        if (d.useDragThreshold && moved < EventSystem::pixelDragThreshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& x) { x.OnBeginDrag(d); });
        d.dragging = true;
    }
    // Once a drag takes over, the pressed element no longer gets its click.
    if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](auto& x) { x.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // The drag target is read again, as the handlers above may have destroyed it.
    if (d.delta.sqrMagnitude() > 0.f)
        if (GameObject* target = d.pointerDrag.get())
            ExecuteEvents::Execute<IDragHandler>(target, [&](auto& x) { x.OnDrag(d); });
}

// Sends up, click, drop and end-drag in that order and clears the press only afterwards, so these
// handlers can still read it from the event data.
void Release(PointerState& s, Vector2 p) {
    PointerEventData& d = s.data;
    d.delta = p - d.position;
    d.position = p;
    // Handlers may destroy objects at once: everything is re-read through handles between calls.
    d.pointerCurrentRaycast = EventSystem::Raycast(p);
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](auto& x) { x.OnPointerUp(d); });
    // A click needs the release to fall on the same click handler that was pressed, so sliding off
    // a button before lifting cancels it.
    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get());
    if (GameObject* pressed = d.pointerPress.get(); pressed && pressed == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](auto& x) { x.OnPointerClick(d); });
    if (d.pointerDrag && d.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(d.pointerCurrentRaycast.get(),
                                                      [&](auto& x) { x.OnDrop(d); });
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& x) { x.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    s.pressed = false;
    // A lifted finger leaves whatever it was over.
    ExitAll(s);
}

HookRegistration routing(FramePhase::PreUpdate, -100, [] { EventSystem::Process(); });

} // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 p) {
    std::vector<Graphic*> hits;
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // World-space canvases lie under every screen-space one.
    std::stable_partition(canvases.begin(), canvases.end(), [](Canvas* c) { return !c->isScreenSpace(); });
    for (Canvas* canvas : canvases) {
        UiSpace space = canvas->space();
        UiTraversal::ForEachGraphic(*canvas, [&](Graphic& g, const std::optional<Rect>& clip) {
            if (!g.raycastTarget() || (clip && !clip->Contains(p)))
                return;
            if (!CanvasGroup::AllowsRaycasts(g.gameObject()) || !g.Raycast(p, space))
                return;
            hits.push_back(&g);
        });
    }
    // Graphics were gathered from back to front, so reversing puts the topmost hit first, where
    // Raycast takes it.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(Vector2 p) {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject() {
    auto& s = State();
    // During a press the answer stays with what was hit at its start, so a drag begun on the world
    // does not become a UI touch when it crosses an element.
    if (s.pressed)
        return s.data.pointerPressRaycast.get() != nullptr;
    return Raycast(s.data.position) != nullptr;
}

const PointerEventData& EventSystem::pointer() {
    return State().data;
}

void EventSystem::Process() {
    if (!enabled)
        return;
    auto& s = State();
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0),
         held = Input::GetMouseButton(0);
    // Without a press only the position is followed, so idle mouse movement sends no enter or exit
    // events and costs no layout pass.
    if (!down && !up && !held && !s.pressed) {
        s.data.position = Input::mousePosition();
        return;
    }
    // Raycasts below must test the current layout, so it is brought up to date first.
    Canvas::ForceUpdateCanvases();
    Vector2 p = Input::mousePosition();
    if (down && !s.pressed)
        Press(s, p);
    else if (s.pressed && (held || up) && !(p == s.data.position))
        Move(s, p);
    // A tap that goes down and up within one frame gets both Press and Release in this call. The
    // second branch ends a press whose up event never arrived.
    if (up && s.pressed)
        Release(s, p);
    else if (s.pressed && !held && !down)
        Release(s, p);
}

// Forgets the gesture without sending up, end-drag or exit events.
void EventSystem::Reset() {
    State() = PointerState{};
}

} // namespace engine
