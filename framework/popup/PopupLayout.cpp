/*
 * Builds popup hierarchies from small steps: some create a child object with a rect, others add a
 * graphic, a button or an animator to an object passed in. Each step hands back the component it
 * made, so a caller can place a rect, put a sprite on it and hang further rects beneath it.
 */
#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// Anchors on the parent's opposite corners with zero offsets make the rect follow the parent's
// size.
void Stretch(RectTransform& rect) {
    rect.SetAnchorMin({0.f, 0.f});
    rect.SetAnchorMax({1.f, 1.f});
    rect.SetOffsetMin({0.f, 0.f});
    rect.SetOffsetMax({0.f, 0.f});
}

// Popups open from a little smaller than their size.
constexpr float kClosedScale = 0.85f;

} // namespace

RectTransform& PopupLayout::Root(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    Stretch(*rect);
    Sprite(*rect, "UI/Popup/Dim");
    return *rect;
}

RectTransform& PopupLayout::Stretched(std::string name, engine::Transform& parent) {
    auto* rect = GameObject::Create(std::move(name), &parent)->AddComponent<RectTransform>();
    Stretch(*rect);
    return *rect;
}

RectTransform& PopupLayout::Placed(std::string name, engine::Transform& parent, engine::Vector2 anchor,
                                   engine::Vector2 size) {
    auto* rect = GameObject::Create(std::move(name), &parent)->AddComponent<RectTransform>();
    // With both anchors on one point the rect no longer stretches with its parent, so the size
    // delta is its whole size.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    return *rect;
}

engine::Image& PopupLayout::Sprite(RectTransform& rect, std::string_view path) {
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteLibrary::Get(path));
    return *image;
}

engine::Text& PopupLayout::Label(RectTransform& rect, int size, std::string text) {
    auto* label = rect.gameObject().AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::white());
    label->SetText(std::move(text));
    return *label;
}

engine::Button& PopupLayout::MakeButton(RectTransform& rect, std::string_view sprite, std::string label) {
    engine::Image& image = Sprite(rect, sprite);
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(&image);
    // The label goes on a stretched child, as the button's own object already carries the image;
    // an empty label adds no child.
    if (!label.empty())
        Label(Stretched("Text", rect), 40, std::move(label));
    return *button;
}

engine::Animator& PopupLayout::OpenCloseAnimator(GameObject& root) {
    if (!root.GetComponent<engine::CanvasGroup>())
        root.AddComponent<engine::CanvasGroup>();
    auto* animator = root.AddComponent<engine::Animator>();
    // A popup may pause the game by setting the time scale to 0; on scaled time its animation
    // would then stand still.
    animator->SetUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
    const engine::Vector3 closed{kClosedScale, kClosedScale, 1.f};
    const engine::Vector3 open = engine::Vector3::one();
    // Open runs from scale 0.85 and alpha 0 to full size and alpha 1, and Close runs back. Close
    // takes 0.25 s, which fits inside the 0.5 s Popup waits before its final hide.
    animator->AddState({"Open", kOpenSeconds, false, closed, open, 0.f, 1.f});
    animator->AddState({"Close", kCloseSeconds, false, open, closed, 1.f, 0.f});
    return *animator;
}
