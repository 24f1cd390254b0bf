/*
 * Lays the sprite's rectangle around its pivot in local space, takes the corners through transform
 * and camera, and hands the screen quad to the painter.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

#include <utility>

namespace engine {

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) {
    if (!sprite_)
        return;
    Vector2 size = sprite_->bounds();
    // The pivot falls on the local origin: bounds of 2x1 with pivot (0.5, 0.5) span x -1 to 1 and
    // y -0.5 to 0.5.
    float x0 = -sprite_->pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -sprite_->pivot.y * size.y, y1 = y0 + size.y;
    // Swapping the edges mirrors the picture but covers the same area, even with an off-centre
    // pivot.
    if (flipX_)
        std::swap(x0, x1);
    if (flipY_)
        std::swap(y0, y1);
    const Transform& t = transform();
    Quad quad{Vector2(camera.WorldToScreenPoint(t.TransformPoint({x0, y0}))),
              Vector2(camera.WorldToScreenPoint(t.TransformPoint({x0, y1}))),
              Vector2(camera.WorldToScreenPoint(t.TransformPoint({x1, y1}))),
              Vector2(camera.WorldToScreenPoint(t.TransformPoint({x1, y0})))};
    painter.DrawSprite(sprite_, quad, color_ * material().color, material().mainTextureOffset,
                       material().grayscale);
}

std::string SpriteRenderer::DumpInfo() const {
    return "sprite=" + (sprite_ ? sprite_->name : std::string("none"));
}

} // namespace engine
