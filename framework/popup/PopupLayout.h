#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// Building blocks for popup templates: the full-screen root with its dimmed backdrop, panels,
// labels, buttons and the "Open" / "Close" animator states every popup plays.
struct PopupLayout final {
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.25f;

    // Makes the template's root fill its canvas, dimmed, blocking the pointer beneath it.
    static engine::RectTransform& Root(engine::GameObject& root);
    static engine::RectTransform& Stretched(std::string name, engine::Transform& parent);
    static engine::RectTransform& Placed(std::string name, engine::Transform& parent, engine::Vector2 anchor,
                                         engine::Vector2 size);
    // An image from the sprite table.
    static engine::Image& Sprite(engine::RectTransform& rect, std::string_view path);
    static engine::Text& Label(engine::RectTransform& rect, int size, std::string text = {});
    static engine::Button& MakeButton(engine::RectTransform& rect, std::string_view sprite,
                                      std::string label = {});
    // Open grows and fades the popup in, Close the reverse, both on unscaled time.
    static engine::Animator& OpenCloseAnimator(engine::GameObject& root);
};
