/*
 * Fills the transform's screen corners with the chosen part of the texture's image, or hands the
 * quad to the painter's sprite call when there is no image to show.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"

namespace engine {

void RawImage::Draw(Painter& painter, const UiSpace& space, float alpha) {
    Color tint = color() * material().color;
    tint.a *= alpha;
    Quad quad = ScreenCorners(space);
    // The sprite may be set while its image is still null, so both are tested.
    if (texture_ && texture_->image) {
        painter.FillUnitPolygon(Painter::ShapePolygon(SpriteShape::Rect), quad, tint, texture_->image,
                                uvRect_, material().grayscale);
        return;
    }
    // A placeholder scrolls by its offset like a tiled picture would.
    painter.DrawSprite(texture_, quad, tint, {uvRect_.x, uvRect_.y}, material().grayscale);
}

std::string RawImage::DumpInfo() const {
    return "texture=" + (texture_ ? texture_->name : std::string("none"));
}

} // namespace engine
