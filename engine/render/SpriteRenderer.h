#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform, its size in world units from the sprite's pixels.
class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* s) { sprite_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }

    void Draw(Painter& painter, const Camera& camera) override;
    std::string DumpInfo() const override;

private:
    const Sprite* sprite_ = nullptr;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
