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

namespace engine {

// Four screen corners of a drawn rectangle: bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vector2, 4>;

// Draws into its own RGBA frame in screen pixels with y up. Everything is rasterised here, in
// software, so the window and the off-screen target show the same pixels at the same cost. Shapes
// are convex polygons given in the unit square of a quad, so rotated and flipped sprites, fills and
// placeholder shapes all take one path.
class Painter final {
public:
    Painter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height);
    // Rows from the top, 4 bytes a pixel in R, G, B, A order.
    const uint8_t* pixels() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    // The colour of a pixel, y up from the bottom edge; clear outside the frame.
    Color PixelAt(int x, int y) const;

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
    // A sprite over the quad: its image when it has one (SVG art rasterised at the quad's size), else
    // its placeholder shape and label.
    // `unitClip` limits it to a convex part of the quad (fills).
    void DrawSprite(const Sprite* sprite, const Quad& quad, Color tint, Vector2 uvOffset = {},
                    bool gray = false, const std::vector<Vector2>* unitClip = nullptr);
    // One line of text at its pixel size with its top-left corner at a screen point.
    void DrawText(const std::string& utf8, int pixelSize, bool bold, Vector2 topLeft, Color color);

    void PushClip(Rect screen);
    void PopClip();

    // The polygon of a placeholder shape in the unit square.
    static std::vector<Vector2> ShapePolygon(SpriteShape shape);
    // Convex polygon clipped by a convex polygon (both counter-clockwise).
    static std::vector<Vector2> Clip(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip);

private:
    struct Glyphs {
        int w = 0;
        int h = 0;
        std::vector<uint8_t> alpha; // coverage, rows from the top
        uint64_t lastUsed = 0;
    };
    struct Bounds {
        int x0, y0, x1, y1; // pixel rows from the top, end exclusive
    };
    Bounds ClipBounds() const;
    template <class Shade> void Scan(const std::vector<Vector2>& screen, Shade shade);

    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    uint64_t frame_ = 0;
    std::map<std::tuple<std::string, int, bool>, Glyphs> texts_;
    std::vector<Rect> clips_;
};

} // namespace engine
