#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Four screen corners of a drawn rectangle: bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vector2, 4>;

// Draws onto an SDL renderer (a window's or a software surface's) in screen pixels with y up.
// Shapes are convex polygons given in the unit square of a quad, so rotated and flipped sprites,
// fills and placeholder shapes all take one path.
class Painter final {
public:
    Painter(SDL_Renderer* renderer, int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height);

    void BeginFrame(Color clear);
    void Clear(Color color);

    // A convex polygon in the quad's unit square (0,0 bottom-left), in a colour or an image's
    // pixels (uv maps the unit square onto the image, y up).
    void FillUnitPolygon(const std::vector<Vector2>& unit, const Quad& quad, Color color,
                         const SpriteImage* image = nullptr, Rect uv = {0.f, 0.f, 1.f, 1.f},
                         bool gray = false);
    // A convex polygon in screen pixels.
    void FillPolygon(const std::vector<Vector2>& screen, Color color);
    // A thick line from a to b, its width changing from one end to the other (screen pixels).
    void FillSegment(Vector2 a, Vector2 b, float widthA, float widthB, Color color);
    // A sprite over the quad: its image when it has one, else its placeholder shape and label.
    // `unitClip` limits it to a convex part of the quad (fills).
    void DrawSprite(const Sprite* sprite, const Quad& quad, Color tint, Vector2 uvOffset = {},
                    bool gray = false, const std::vector<Vector2>* unitClip = nullptr);
    // One line of text with its top-left corner at a screen point, scaled from its pixel size.
    void DrawText(const std::string& utf8, int pixelSize, bool bold, Vector2 topLeft, float scale,
                  Color color);

    void PushClip(Rect screen);
    void PopClip();

    // The polygon of a placeholder shape in the unit square.
    static std::vector<Vector2> ShapePolygon(SpriteShape shape);
    // Convex polygon clipped by a convex polygon (both counter-clockwise).
    static std::vector<Vector2> Clip(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip);

private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* TextureOf(const SpriteImage& image, bool gray);
    void ApplyClip();
    // SDL treats an empty clip rectangle as no clipping, so an empty clip skips drawing instead.
    bool clippedAway() const {
        return !clips_.empty() && (clips_.back().width < 1.f || clips_.back().height < 1.f);
    }

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    uint64_t frame_ = 0;
    std::map<std::pair<const SpriteImage*, bool>, SDL_Texture*> images_;
    std::map<std::tuple<std::string, int, bool>, TextEntry> texts_;
    std::vector<Rect> clips_;
};

} // namespace engine
