#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture shown through a rectangle of its texture coordinates (scrolling or cropped art).
class RawImage : public Graphic {
public:
    const Sprite* texture() const { return texture_; }
    void SetTexture(const Sprite* s) { texture_ = s; }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    void Draw(Painter& painter, const UiSpace& space, float alpha) override;
    std::string DumpInfo() const override;

private:
    const Sprite* texture_ = nullptr;
    Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

} // namespace engine
