#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the rectangle, optionally only partly filled (bars, countdown rings).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; radial Bottom 0, Right 1,
    // Top 2, Left 3 (Radial90: BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3).

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* s) { sprite_ = s; }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(Painter& painter, const UiSpace& space, float alpha) override;
    float preferredWidth() const override { return sprite_ ? sprite_->size.x : 0.f; }
    float preferredHeight() const override { return sprite_ ? sprite_->size.y : 0.f; }
    std::string DumpInfo() const override;

private:
    const Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace engine
