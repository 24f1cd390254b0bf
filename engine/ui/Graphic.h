#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

#include <array>

namespace engine {

class Camera;
class Canvas;
class Painter;
class RectTransform;

// How a canvas maps its world positions to screen pixels: through its camera, or one to one.
struct UiSpace {
    const Camera* camera = nullptr;
    Vector2 ToScreen(Vector3 world) const;
};

// A visible UI element: a rectangle with a colour that can catch the pointer.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetMaterial(Material m) { material_ = std::move(m); }

    // Null when the object has a plain transform.
    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The rectangle's corners on screen: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> ScreenCorners(const UiSpace& space) const;
    // Whether a screen point falls on the element.
    virtual bool Raycast(Vector2 screenPoint, const UiSpace& space) const;
    virtual void Draw(Painter& painter, const UiSpace& space, float alpha) = 0;

    // What layout groups and fitters ask of the element.
    virtual float preferredWidth() const { return 0.f; }
    virtual float preferredHeight() const { return 0.f; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Material material_;
};

} // namespace engine
